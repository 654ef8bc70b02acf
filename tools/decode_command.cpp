// lumetra decode: scans, PDF pages, images or the prepared bytes back into the statement.
#include "tools/command_line.h"

#include <iostream>

#include "lumetra/api/code_page.h"
#include "lumetra/api/file_access.h"
#include "lumetra/api/lumetra.h"
#include "lumetra/message/prepared_decoder.h"
#include "tools/image_pages.h"
#include "tools/statement_json.h"
#include "tools/symbol_reader.h"

namespace lumetra::tool {
namespace {

// Printed as it stands by -h. kNoCode, kIncomplete and kDamaged below are three of the exit codes
// listed here. The other listed codes come from the library's constants and from the decode
// status.
constexpr std::string_view kDecodeHelp = R"(Usage: lumetra decode [options] FILE

Finds the Aztec codes in FILE, a scan or a printed page: PNG, JPEG, TIFF, GIF, BMP,
PNM (PBM, PGM, PPM) or PDF (every page). Codes may be anywhere on the page, turned by
any angle, blurred or noisy, several on a page (the program's printed form reads from
200 dpi, about 4 pixels a module); the symbols of a structured append are joined, a code printed more than once
is read once. The data
each code carries is checked (header, CRC-32), unscrambled and decompressed, and the
message is printed as key=value lines, as the library takes it, so that encoding the
printed text again gives the same fields. Several messages are separated by an empty
line.

Options:
  -j, --json           print the messages as a JSON array (UTF-8): for each, the
                       document type, every field by key and the statement's record
                       line split into its header, denomination and symbol records
  -d, --document TYPE  the document type expected (default 13, the statement);
                       "any" takes every type the library knows
  -p, --prepared       FILE holds the bytes of the code itself, not an image
  -u, --utf8           print the lines in UTF-8 (default: Windows-1251)
  -h, --help           show this help

Exit code: 0 when every code found was read; otherwise the messages that were read
are still printed and the exit code says what went wrong (the first problem):
  25 not an image or PDF          12 no Aztec code found
  15 a code of another document type, or not of this library's types
  29 a damaged code (beyond error correction, or its CRC-32 is wrong)
  17 a structured append with a symbol missing, or data cut short
  16, 13, 21 an Aztec code that does not carry a message of this library
  36 the file cannot be read
)";

// Exit codes for the problems RunDecode finds itself, matching the table in the help.
constexpr int32_t kNoCode = 12;
constexpr int32_t kIncomplete = 17;
constexpr int32_t kDamaged = 29;

// `document` is compared as text with the decoded type's Text(). The value "any" turns the
// comparison off.
struct DecodeOptions {
    std::string file;
    std::string document = "13";
    bool prepared = false;
    bool utf8 = false;
    bool json = false;
};

// The message's lines end in CR LF; printed they end as lines of this system do.
std::string AsLines(std::string_view message) {
    // A CR is dropped only when an LF follows it; a lone CR is kept. For example, "a\r\nb\r"
    // becomes "a\nb\r".
    std::string lines;
    for (size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
        lines += message[i];
    }
    return lines;
}

// The codes on every page: what the scan finds, or, when it misses symbols, the library's own
// drawing of symbols side by side without a quiet zone read as such.
struct PagesRead {
    // Codes joined from the symbols of all pages, with a count of structured-append sets that lack
    // a symbol.
    JoinedCodes joined;
    // Set once any page's scan reports a damaged symbol. It only chooses 29 over 12 when no code
    // at all was read.
    bool damaged = false;
};

// All pages' symbols go through one JoinSymbols call at the end, so a structured append whose
// symbols lie on different pages is joined as one set.
PagesRead ReadCodes(const std::vector<GreyImage>& pages) {
    PagesRead read;
    std::vector<ScannedSymbol> symbols;
    for (const GreyImage& page : pages) {
        PageScan scan = ScanPage(page);
        read.damaged = read.damaged || scan.damaged;
        // The per-page join is only a test for missing symbols; its result is thrown away.
        if (scan.symbols.empty() || JoinSymbols(scan.symbols).incompleteSets > 0) {
            const SymbolBytes exact = ReadSymbols(page);
            // A successful fallback read replaces everything the scan found on that page, with -1,
            // -1 as its position. If the fallback fails, the scan's symbols are kept.
            if (exact.result == LUMX_OK) scan.symbols = {{exact.bytes, -1, -1, {}}};
        }
        symbols.insert(symbols.end(), scan.symbols.begin(), scan.symbols.end());
    }
    read.joined = JoinSymbols(symbols);
    return read;
}

// zxing-cpp 1.4 takes a GS byte (1D hexadecimal) inside a symbol's data for an FNC1 and drops it
// (the symbol reader puts one back at the start of a symbol so marked). When the data then fails
// its CRC-32, the GS is put where the CRC-32 says: one GS added anywhere, or one moved.
DecodedMessage DecodeWithGroupSeparators(const std::string& code) {
    // Only a CRC-32 failure is retried; any other failure is returned at once.
    DecodedMessage decoded = DecodePrepared(code);
    if (decoded.status != ResultCode::kChecksumError) return decoded;
    constexpr char kGroupSeparator = '\x1D';
    // The starting points are the code itself and every copy with one GS removed. Inserting a GS
    // into the code covers an added GS; inserting one into a copy covers a moved GS.
    std::vector<std::string> starts = {code};
    for (size_t at = code.find(kGroupSeparator); at != std::string::npos;
         at = code.find(kGroupSeparator, at + 1))
        starts.push_back(code.substr(0, at) + code.substr(at + 1));
    // A code of n bytes holding k GS bytes costs up to (k + 1)·(n + 1) decodes. The first
    // candidate that decodes fully wins.
    for (const std::string& start : starts) {
        for (size_t at = 0; at <= start.size(); ++at) {
            std::string candidate = start;
            candidate.insert(at, 1, kGroupSeparator);
            DecodedMessage repaired = DecodePrepared(candidate);
            if (repaired.status == ResultCode::kOk) return repaired;
        }
    }
    // When no candidate works, the first checksum failure is returned.
    return decoded;
}

// Returns an exit code to stop with: 0 after help, or the UsageError value. It returns nothing
// when decoding should go on. Arguments are checked in order, and the first error returns.
std::optional<int> ParseOptions(const std::vector<std::string>& arguments, DecodeOptions& options) {
    bool haveFile = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            std::cout << kDecodeHelp;
            return 0;
        } else if (argument == "-p" || argument == "--prepared") {
            options.prepared = true;
        } else if (argument == "-u" || argument == "--utf8") {
            options.utf8 = true;
        } else if (argument == "-j" || argument == "--json") {
            options.json = true;
        } else if (argument == "-d" || argument == "--document") {
            if (i + 1 >= arguments.size()) return UsageError("--document needs a type");
            // The next argument is taken as the type even when it starts with "-".
            options.document = arguments[++i];
        } else if (argument.starts_with('-')) {
            return UsageError("unknown option " + argument);
        } else if (haveFile) {
            return UsageError("more than one file");
        } else {
            options.file = argument;
            haveFile = true;
        }
    }
    if (!haveFile) return UsageError("no file to decode");
    return std::nullopt;
}

} // namespace

int RunDecode(const std::vector<std::string>& arguments) {
    DecodeOptions options;
    if (const std::optional<int> done = ParseOptions(arguments, options)) return *done;

    const auto content = ReadWholeFile(options.file);
    if (!content) return Fail(LUMX_IO_ERROR, options.file);
    PagesRead read;
    if (options.prepared) {
        // Prepared bytes are taken as a single code, with no joining, and `damaged` stays false.
        read.joined.codes = {*content};
    } else {
        const auto pages = ReadPages(*content);
        if (!pages)
            return Fail(LUMX_BAD_PARAMETERS,
                        "not an image or PDF (PNG, JPEG, TIFF, GIF, BMP, PNM, PDF): " +
                            options.file);
        read = ReadCodes(*pages);
    }

    // Each problem is printed as it is met, but only the first code becomes the exit code.
    // Messages read successfully are still printed.
    int32_t firstProblem = LUMX_OK;
    const auto problem = [&](int32_t code, std::string_view detail) {
        Fail(code, detail);
        if (firstProblem == LUMX_OK) firstProblem = code;
    };
    if (read.joined.incompleteSets > 0) problem(kIncomplete, "a structured append misses a symbol");
    // "No code" is reported only when nothing else went wrong first. So an incomplete set with no
    // code read exits 17, not 12.
    if (read.joined.codes.empty() && firstProblem == LUMX_OK) {
        if (read.damaged) {
            problem(kDamaged, "an Aztec code is damaged beyond its error correction");
        } else {
            problem(kNoCode, "no Aztec code found in " + options.file);
        }
    }

    std::vector<DecodedMessage> messages;
    for (const std::string& code : read.joined.codes) {
        DecodedMessage decoded = DecodeWithGroupSeparators(code);
        if (decoded.status != ResultCode::kOk) {
            // A failed decode's status becomes the exit code; only a CRC-32 failure gets a detail
            // text.
            problem(ToInt(decoded.status),
                    decoded.status == ResultCode::kChecksumError ? "the code is damaged" : "");
        } else if (options.document != "any" && decoded.id.Text() != options.document) {
            problem(LUMX_UNKNOWN_DOCUMENT, "the code holds document type " + decoded.id.Text() +
                                               ", not " + options.document);
        } else {
            messages.push_back(std::move(decoded));
        }
    }

    std::string out;
    // In JSON mode, a failed conversion prints nothing and returns its own error instead of
    // firstProblem.
    if (options.json) {
        const auto json = StatementsJson(messages);
        if (!json) return Fail(LUMX_UNKNOWN_ERROR, "a text does not convert to UTF-8");
        out = *json;
    } else {
        for (size_t i = 0; i < messages.size(); ++i)
            out += (i > 0 ? "\n" : "") + AsLines(messages[i].message);
        if (options.utf8) {
            // The whole joined text is converted at once, and only in line mode.
            const auto converted = Recode(out, kWindows1251, kUtf8);
            if (!converted)
                return Fail(LUMX_UNKNOWN_ERROR, "the message does not convert to UTF-8");
            out = *converted;
        }
    }
    std::cout << out;
    // This stays LUMX_OK when every code was read and had the expected type.
    return firstProblem;
}

} // namespace lumetra::tool
