#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/grey_image.h"

namespace lumetra::tool {

struct SymbolBytes {
    int32_t result = 0; // 0, 12 (no symbol read) or 17 (symbols of the set missing)
    std::string bytes;  // the bytes of all symbols, in sequence order
};

// Reads the Aztec symbol, or the structured append of symbols side by side (or stacked, when
// turned) exactly as the library draws them, from an image without a quiet zone.
SymbolBytes ReadSymbols(const GreyImage& image);

// One symbol found on a page.
struct ScannedSymbol {
    std::string bytes;
    int sequenceIndex = -1; // 0-based position in a structured append, -1 for a lone symbol
    int sequenceSize = -1;
    std::string sequenceId;
};

struct PageScan {
    std::vector<ScannedSymbol> symbols;
    // A symbol was found whose data could not be corrected.
    bool damaged = false;
};

// Every Aztec symbol on a page as a scanner or a PDF renderer gives it: any size and resolution,
// turned by any angle, blurred or noisy, with or without a quiet zone.
PageScan ScanPage(const GreyImage& page);

struct JoinedCodes {
    std::vector<std::string> codes; // in reading order; a code printed twice is kept once
    int incompleteSets = 0;         // structured appends with a symbol missing
};

// The data of lone symbols as it is, and of each structured append joined in sequence order.
JoinedCodes JoinSymbols(const std::vector<ScannedSymbol>& symbols);

} // namespace lumetra::tool
