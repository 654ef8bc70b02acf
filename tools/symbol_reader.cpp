#include "tools/symbol_reader.h"

#include "tools/bullseye_finder.h"
#include "tools/module_grid.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace lumetra::tool {
namespace {

constexpr int32_t kNotRead = 12;
constexpr int32_t kIncomplete = 17;
constexpr char kGroupSeparator = '\x1D';
// Far more than a form carries; it bounds the work on a page of noise.
constexpr size_t kMostCandidatesPerPage = 200;
// Half the largest symbol and a quiet zone, in modules.
constexpr double kWindowModules = 84;
constexpr double kModulePixels = 10;
// The first ring that may be a quiet zone lies outside the bullseye and its mode message; a
// ring counts as quiet with 95 % of its modules light (a scan has specks).
constexpr int kInnermostEdge = 7;
constexpr double kQuietShare = 0.95;
// The turn is measured to about a degree; zxing-cpp needs it closer.
constexpr double kTurnOffsets[] = {0, -1, 1, -2, 2};
// Sampling module by module needs the ring width to about a percent (an error adds up over the
// modules out to the symbol's edge) and the turn to a fraction of a degree.
constexpr double kPitchFactors[] = {1, 0.99, 1.01, 0.98, 1.02, 0.97, 1.03, 0.96, 1.04};
constexpr double kFineTurns[] = {0, -0.5, 0.5, -1, 1, -1.5, 1.5, -2, 2};

struct Piece {
    int x = 0;
    int y = 0;
    int side = 0;
};

// The library draws N square symbols of `side` pixels in a row, one module apart. Finds N and
// the module from the image's length: of the counts whose gap divides the side, the one with the
// smallest gap (a larger gap would be whole modules, and 20 symbols of 19 modules also split as
// 11 with gaps of 19). One piece (the whole image) when no such row fits.
std::vector<Piece> SplitSymbols(const GreyImage& image) {
    const bool across = image.width >= image.height;
    const int side = std::min(image.width, image.height);
    const int length = std::max(image.width, image.height);
    int bestCount = 0;
    int bestGap = 0;
    for (int count = 2; count <= 26 && int64_t{count} * side < length; ++count) {
        const int rest = length - count * side;
        if (rest % (count - 1) != 0 || side % (rest / (count - 1)) != 0) continue;
        const int gap = rest / (count - 1);
        if (bestCount == 0 || gap < bestGap) {
            bestCount = count;
            bestGap = gap;
        }
    }
    if (bestCount == 0) return {{0, 0, length}};
    std::vector<Piece> pieces;
    for (int i = 0; i < bestCount; ++i) {
        const int offset = i * (side + bestGap);
        pieces.push_back(across ? Piece{offset, 0, side} : Piece{0, offset, side});
    }
    return pieces;
}

// The piece on white with a quiet zone around it, as a reader expects.
GreyImage WithQuietZone(const GreyImage& image, const Piece& piece, int margin) {
    const int width = std::min(piece.side, image.width - piece.x);
    const int height = std::min(piece.side, image.height - piece.y);
    GreyImage framed{width + 2 * margin, height + 2 * margin, {}};
    framed.pixels.assign(static_cast<size_t>(framed.width) * framed.height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            framed.pixels[static_cast<size_t>(y + margin) * framed.width + x + margin] =
                image.At(piece.x + x, piece.y + y);
    return framed;
}

// zxing-cpp 1.4 takes a GS byte at the start of a symbol for an FNC1 and drops it; the library's
// data never uses FNC1, so the byte goes back.
std::string BytesOf(const ZXing::Result& result) {
    std::string bytes(result.bytes().begin(), result.bytes().end());
    if (result.contentType() == ZXing::ContentType::GS1) bytes.insert(0, 1, kGroupSeparator);
    return bytes;
}

// The page around the bullseye, turned back square to the axes and enlarged `scale` times
// (bilinear interpolation): `half` pixels of the result each way, white beyond the page's edges.
GreyImage Window(const GreyImage& page, const Bullseye& centre, int half, double scale) {
    const double turn = centre.angle * 3.14159265358979323846 / 180;
    const double c = std::cos(turn) / scale;
    const double s = std::sin(turn) / scale;
    GreyImage window{2 * half + 1, 2 * half + 1, {}};
    const double middle = (window.width - 1) / 2.0;
    window.pixels.resize(static_cast<size_t>(window.width) * window.height);
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            const double u = x - middle;
            const double v = y - middle;
            const double value = Bilinear(page, centre.x + u * c - v * s, centre.y + u * s + v * c);
            window.pixels[static_cast<size_t>(y) * window.width + x] =
                static_cast<uint8_t>(std::lround(value));
        }
    }
    return window;
}

ZXing::Result ReadScanned(const GreyImage& image, bool pure) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Aztec)
        .setTryHarder(true)
        .setReturnErrors(true)
        .setIsPure(pure);
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height,
                                ZXing::ImageFormat::Lum);
    return ZXing::ReadBarcode(view, hints);
}

ZXing::Result ReadOne(const GreyImage& image) {
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height,
                                ZXing::ImageFormat::Lum);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Aztec).setIsPure(true);
    ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (result.isValid()) return result;
    hints.setIsPure(false).setTryHarder(true);
    return ZXing::ReadBarcode(view, hints);
}

} // namespace

SymbolBytes ReadSymbols(const GreyImage& image) {
    std::map<int, std::string> parts;
    int expected = 1;
    for (const Piece& piece : SplitSymbols(image)) {
        const int margin = std::max(8, piece.side / 4);
        const ZXing::Result result = ReadOne(WithQuietZone(image, piece, margin));
        if (!result.isValid()) return {kNotRead, {}};
        expected = std::max(expected, result.sequenceSize());
        parts[std::max(0, result.sequenceIndex())] = BytesOf(result);
    }
    if (int(parts.size()) != expected || parts.rbegin()->first != expected - 1)
        return {kIncomplete, {}};
    SymbolBytes read;
    for (const auto& [index, bytes] : parts) read.bytes += bytes;
    return read;
}

} // namespace lumetra::tool

namespace lumetra::tool {
namespace {

// Adds the symbol unless it is there already: one symbol can show more than one bullseye.
void Keep(PageScan& scan, const ZXing::Result& result) {
    ScannedSymbol symbol{BytesOf(result), result.sequenceIndex(), result.sequenceSize(),
                         result.sequenceId()};
    const auto same = [&](const ScannedSymbol& other) {
        return other.bytes == symbol.bytes && other.sequenceIndex == symbol.sequenceIndex &&
               other.sequenceId == symbol.sequenceId;
    };
    if (std::none_of(scan.symbols.begin(), scan.symbols.end(), same))
        scan.symbols.push_back(std::move(symbol));
}

// zxing-cpp 1.4 reads an Aztec symbol well only when it sits in the middle of the image and
// square to its axes. So each bullseye gets a window of its own, centred on it, large enough for
// the largest symbol (151 modules) and a quiet zone, and turned back by the bullseye's measured
// turn; as that measure is rough, a few degrees either side are tried too.
// In a window square to the symbol with modules of kModulePixels centred on its bullseye: the
// symbol alone, cut out at the first ring of light modules round the bullseye (its quiet zone)
// and framed in white, for zxing-cpp's reading of a pure symbol, which samples every module's
// middle. Nothing when no such ring is found.
std::optional<GreyImage> CutOut(const GreyImage& window) {
    const int threshold = DarkThreshold(window);
    const int middle = window.width / 2;
    const int rings = middle / static_cast<int>(kModulePixels);
    const auto light = [&](int column, int row) {
        return window.At(middle + column * static_cast<int>(kModulePixels),
                         middle + row * static_cast<int>(kModulePixels)) > threshold;
    };
    for (int ring = kInnermostEdge; ring < rings; ++ring) {
        int lightModules = 0;
        for (int k = -ring; k < ring; ++k)
            lightModules += light(k, -ring) + light(ring, k) + light(-k, ring) + light(-ring, -k);
        if (lightModules < kQuietShare * 8 * ring) continue;
        const int inside = static_cast<int>((ring - 0.5) * kModulePixels);
        const int frame = 2 * static_cast<int>(kModulePixels);
        GreyImage symbol{2 * (inside + frame) + 1, 2 * (inside + frame) + 1, {}};
        symbol.pixels.assign(static_cast<size_t>(symbol.width) * symbol.height, 255);
        for (int y = -inside; y <= inside; ++y)
            for (int x = -inside; x <= inside; ++x)
                symbol.pixels[static_cast<size_t>(y + inside + frame) * symbol.width + x + inside +
                              frame] = window.At(middle + x, middle + y);
        return symbol;
    }
    return std::nullopt;
}

// The symbol sampled module by module round the bullseye, for the ring widths and turns about
// the measured ones; the first that zxing-cpp reads as a pure symbol.
ZXing::Result ReadModuleGrid(const GreyImage& page, const Bullseye& measured) {
    ZXing::Result result;
    for (const double pitch : kPitchFactors) {
        for (const double turn : kFineTurns) {
            Bullseye at = measured;
            at.module *= pitch;
            at.angle += turn;
            const std::optional<GreyImage> symbol = SampleModules(page, at);
            if (!symbol) continue;
            result = ReadScanned(*symbol, true);
            if (result.isValid()) return result;
        }
    }
    return result;
}

// Each bullseye gets a window of its own, turned back square to the axes (by the measured turn
// and, failing that, a degree or two either side) and scaled to kModulePixels a module, large
// enough for the largest symbol (151 modules) and a quiet zone.
// The symbol cut out of it is read as a pure symbol; failing that, zxing-cpp searches the window
// (it looks for a symbol only in the middle of an image).
PageScan ScanBullseyes(const GreyImage& page) {
    PageScan scan;
    const int largest = std::max(page.width, page.height);
    for (Bullseye bullseye : FindBullseyes(page, kMostCandidatesPerPage)) {
        const double scale = kModulePixels / bullseye.module;
        const int half =
            static_cast<int>(std::min<double>(largest * scale, kModulePixels * kWindowModules));
        if (const ZXing::Result result = ReadModuleGrid(page, bullseye); result.isValid()) {
            Keep(scan, result);
            continue;
        }
        const double measured = bullseye.angle;
        for (const double offset : kTurnOffsets) {
            bullseye.angle = measured + offset;
            const GreyImage window = Window(page, bullseye, half, scale);
            ZXing::Result result;
            if (const std::optional<GreyImage> symbol = CutOut(window))
                result = ReadScanned(*symbol, true);
            if (!result.isValid()) result = ReadScanned(window, false);
            if (result.isValid()) {
                Keep(scan, result);
                break;
            }
            scan.damaged = scan.damaged || result.error().type() == ZXing::Error::Checksum;
        }
    }
    return scan;
}

} // namespace

PageScan ScanPage(const GreyImage& page) {
    PageScan scan = ScanBullseyes(page);
    if (!scan.symbols.empty()) return scan;
    // Turned near 45 degrees, the bullseyes escape the search along rows and columns: search the
    // page turned by 45 degrees too.
    const int half = static_cast<int>(std::hypot(page.width, page.height) / 2) + 1;
    const Bullseye middle{page.width / 2.0, page.height / 2.0, 1, 45};
    PageScan turned = ScanBullseyes(Window(page, middle, half, 1));
    if (!turned.symbols.empty()) return turned;
    scan.damaged = scan.damaged || turned.damaged;
    // A symbol filling the image without a quiet zone shows no bullseye to the search.
    const int largest = std::max(page.width, page.height);
    const ZXing::Result result =
        ReadScanned(WithQuietZone(page, {0, 0, largest}, std::max(8, largest / 4)), false);
    if (result.isValid()) Keep(scan, result);
    scan.damaged = scan.damaged || result.error().type() == ZXing::Error::Checksum;
    return scan;
}

JoinedCodes JoinSymbols(const std::vector<ScannedSymbol>& symbols) {
    // One set per ID and count; a position seen again with other data opens another set.
    struct Set {
        std::string id;
        int size = 0;
        std::map<int, std::string> parts;
        size_t firstSeen = 0;
    };
    std::vector<Set> sets;
    std::vector<std::pair<size_t, std::string>> lone;
    for (size_t i = 0; i < symbols.size(); ++i) {
        const ScannedSymbol& symbol = symbols[i];
        if (symbol.sequenceSize < 1 || symbol.sequenceIndex < 0 ||
            symbol.sequenceIndex >= symbol.sequenceSize) {
            lone.emplace_back(i, symbol.bytes);
            continue;
        }
        Set* home = nullptr;
        for (Set& set : sets) {
            if (set.id != symbol.sequenceId || set.size != symbol.sequenceSize) continue;
            const auto part = set.parts.find(symbol.sequenceIndex);
            if (part == set.parts.end() || part->second == symbol.bytes) {
                home = &set;
                break;
            }
        }
        if (home == nullptr)
            home = &sets.emplace_back(Set{symbol.sequenceId, symbol.sequenceSize, {}, i});
        home->parts[symbol.sequenceIndex] = symbol.bytes;
    }
    JoinedCodes joined;
    for (const Set& set : sets) {
        if (static_cast<int>(set.parts.size()) != set.size) {
            ++joined.incompleteSets;
            continue;
        }
        std::string bytes;
        for (const auto& [index, part] : set.parts) bytes += part;
        lone.emplace_back(set.firstSeen, std::move(bytes));
    }
    std::sort(lone.begin(), lone.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, bytes] : lone)
        if (std::find(joined.codes.begin(), joined.codes.end(), bytes) == joined.codes.end())
            joined.codes.push_back(std::move(bytes));
    return joined;
}

} // namespace lumetra::tool
