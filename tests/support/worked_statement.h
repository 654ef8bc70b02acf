#pragma once

#include <string>

// The worked statement example in Windows-1251, in two parts: the header and field lines, and the
// record line's value (key "0") without its line end.
namespace lumetra::testing {

inline const std::string kWorkedStatementHead =
    "Ostrel13\r\nA=045712\r\nB=20160305\r\nC=ER\r\n"
    "D=\xCE\xCE\xCE \xCF\xF0\xE8\xEC\xE5\xF0\r\nE=\xCA\xEB\xE8\xE5\xED\xF2 1\r\nF=\r\n";

inline const std::string kWorkedStatementRecord =
    "\xB5"
    "1|\xC8||57|20160305103000|2|A123|\xD0|555|||||\xB5"
    "2|\xB5"
    "3|1|B|\xC3|10|1000.00|100.00|RUR|||1||||||||\xB5"
    "4|\xB5"
    "3|1|C|\xC3|5|5.00|1.00|RUR|||1||||||||\xB5"
    "4|\xB5"
    "3|1||\xC3||1005.00||RUR||||||||||02||1|\xB5"
    "4|\xB5"
    "5";

} // namespace lumetra::testing
