/*
 * Turns Netpbm and uncompressed BMP files into 8-bit grey images, with 0 for black, and samples
 * such an image between pixel centres. ParseImage chooses the parser from the first bytes.
 * ParsePnm reads the header and any plain-text samples through PnmReader, and it indexes raw
 * samples itself. ParseBmp reads fixed header fields with Le. Both parsers pass the width and
 * height through SizeAllowed before they reserve any pixels, and both give nothing, not a partial
 * image, when any sample is missing or out of range.
 */
#include "tools/grey_image.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace lumetra::tool {
namespace {

// 2^28 pixels, about 268 million, is the largest image either parser accepts.
constexpr int64_t kMaxPixels = int64_t{1} << 28;

// Each side is bounded before they are multiplied: sides read from a file may be up to 2^44,
// whose product does not fit 64 bits.
bool SizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels / width;
}

// Reads the Netpbm header and samples; comments run from "#" to the line end.
class PnmReader {
public:
    // at_ starts at 2, just past the two-byte magic P1 to P6. ParseImage has already checked that
    // those two bytes exist.
    explicit PnmReader(std::string_view file) : file_(file) {}

    // Skips blanks and comments, then reads decimal digits. Digits stop being added once the value
    // reaches 2^40, and any digits after that stay unread. A sign or any other non-digit gives
    // nothing.
    std::optional<int64_t> Number() {
        for (;;) {
            while (at_ < file_.size() && std::isspace(static_cast<unsigned char>(file_[at_])))
                ++at_;
            if (at_ < file_.size() && file_[at_] == '#') {
                while (at_ < file_.size() && file_[at_] != '\n') ++at_;
                continue;
            }
            break;
        }
        int64_t value = 0;
        const size_t start = at_;
        while (at_ < file_.size() && std::isdigit(static_cast<unsigned char>(file_[at_])) &&
               value < (int64_t{1} << 40))
            value = value * 10 + (file_[at_++] - '0');
        if (at_ == start) return std::nullopt;
        return value;
    }
    // Plain PBM packs no blanks between its 0 and 1 digits necessarily.
    std::optional<int64_t> Bit() {
        while (at_ < file_.size() && file_[at_] != '0' && file_[at_] != '1') {
            if (!std::isspace(static_cast<unsigned char>(file_[at_]))) return std::nullopt;
            ++at_;
        }
        if (at_ == file_.size()) return std::nullopt;
        return file_[at_++] - '0';
    }
    // Raw data starts after exactly one blank behind the header.
    std::string_view Raw() const { return at_ < file_.size() ? file_.substr(at_ + 1) : ""; }

private:
    std::string_view file_;
    size_t at_ = 2;
};

std::optional<GreyImage> ParsePnm(std::string_view file) {
    // Kinds 1 to 3 are plain text and 4 to 6 are raw bytes. Kinds 1 and 4 are bitmaps, 2 and 5 are
    // grey, and 3 and 6 are colour.
    const char kind = file[1];
    if (kind < '1' || kind > '6') return std::nullopt;
    const bool bits = kind == '1' || kind == '4';
    const bool plain = kind <= '3';
    const int channels = kind == '3' || kind == '6' ? 3 : 1;
    PnmReader reader(file);
    const auto width = reader.Number();
    const auto height = reader.Number();
    // Bitmap formats have no maximum field in their header, so 1 is used in its place.
    const auto maxValue = bits ? std::optional<int64_t>(1) : reader.Number();
    if (!width || !height || !maxValue || !SizeAllowed(*width, *height) || *maxValue < 1 ||
        *maxValue > 65535)
        return std::nullopt;

    GreyImage image{int(*width), int(*height), {}};
    image.pixels.reserve(static_cast<size_t>(*width * *height));
    const std::string_view raw = reader.Raw();
    // A maximum above 255 means each sample takes two bytes, read with the high byte first.
    const int sampleBytes = *maxValue > 255 ? 2 : 1;
    // Raw PBM rows are padded to whole bytes, so a width of 10 takes 2 bytes. Other raw rows are
    // width × channels × sample bytes.
    const size_t rowBytes =
        bits ? (size_t(*width) + 7) / 8 : size_t(*width) * channels * sampleBytes;
    // Only raw data is checked up front. Plain data fails later, at the first sample it lacks.
    if (!plain && raw.size() < rowBytes * size_t(*height)) return std::nullopt;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (bits) {
                const auto bit = plain
                                     ? reader.Bit()
                                     : std::optional<int64_t>(
                                           (uint8_t(raw[y * rowBytes + x / 8]) >> (7 - x % 8)) & 1);
                if (!bit) return std::nullopt;
                // In PBM, 1 means black, so it becomes 0 and 0 becomes 255.
                image.pixels.push_back(*bit ? 0 : 255);
                continue;
            }
            int64_t sum = 0;
            for (int c = 0; c < channels; ++c) {
                std::optional<int64_t> sample;
                if (plain) {
                    sample = reader.Number();
                } else {
                    const size_t at = y * rowBytes + (size_t(x) * channels + c) * sampleBytes;
                    sample = sampleBytes == 1 ? uint8_t(raw[at])
                                              : uint8_t(raw[at]) * 256 + uint8_t(raw[at + 1]);
                }
                if (!sample) return std::nullopt;
                sum += *sample;
            }
            // The channels are averaged and scaled to 0-255. For example, PPM with a maximum of
            // 255 and the pixel (255, 0, 0) gives 255·255/765 = 85. PGM with a maximum of 65535
            // and a sample of 32768 gives 127. The clamp handles samples above the maximum.
            image.pixels.push_back(
                uint8_t(std::min<int64_t>(255, sum * 255 / (*maxValue * channels))));
        }
    }
    return image;
}

// Little-endian unsigned value of `bytes` bytes at `at`, built from the last byte down. For
// example, the bytes 36 00 00 00 (hex) give 54. The caller must have checked that they lie within
// the file.
uint32_t Le(std::string_view file, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | uint8_t(file[at + i]);
    return value;
}

std::optional<GreyImage> ParseBmp(std::string_view file) {
    // 54 bytes cover the file header and the 40-byte info header whose fields are read here.
    if (file.size() < 54) return std::nullopt;
    const uint32_t pixelOffset = Le(file, 10, 4);
    const uint32_t headerSize = Le(file, 14, 4);
    const int64_t width = int32_t(Le(file, 18, 4));
    const int64_t signedHeight = int32_t(Le(file, 22, 4));
    const uint32_t bitsPerPixel = Le(file, 28, 2);
    const uint32_t compression = Le(file, 30, 4);
    // A negative height marks top-down rows. Only its size counts for the image.
    const int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (headerSize < 40 || compression != 0 || !SizeAllowed(width, height)) return std::nullopt;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 &&
        bitsPerPixel != 32)
        return std::nullopt;

    const bool paletted = bitsPerPixel <= 8;
    const uint32_t coloursUsed = Le(file, 46, 4);
    // A palette count of 0 in the header means the full 2^bits entries. Images of 24 and 32 bits
    // have no palette.
    const uint64_t colours = paletted ? (coloursUsed ? coloursUsed : 1u << bitsPerPixel) : 0;
    const uint64_t paletteAt = 14 + uint64_t{headerSize};
    // Rows are padded to 4 bytes. For example, a width of 10 at 24 bits gives 30 bytes, rounded up
    // to 32.
    const uint64_t rowBytes = (uint64_t(width) * bitsPerPixel + 31) / 32 * 4;
    // The palette and every row must lie inside the file before any byte is read, so the loop
    // below indexes without further checks.
    if (colours > 256 || paletteAt + colours * 4 > file.size() ||
        pixelOffset + rowBytes * uint64_t(height) > file.size())
        return std::nullopt;
    // Grey is the plain average of three bytes, either a palette entry or a pixel. For 32-bit
    // pixels the fourth byte is ignored.
    const auto grey = [&](uint64_t at) {
        return uint8_t((uint8_t(file[at]) + uint8_t(file[at + 1]) + uint8_t(file[at + 2])) / 3);
    };

    GreyImage image{int(width), int(height), {}};
    image.pixels.resize(static_cast<size_t>(width * height));
    for (int64_t row = 0; row < height; ++row) {
        const uint64_t rowAt = pixelOffset + rowBytes * uint64_t(row);
        // Rows are stored bottom-up unless the height is negative.
        const int64_t y = signedHeight < 0 ? row : height - 1 - row;
        for (int64_t x = 0; x < width; ++x) {
            uint8_t value;
            if (paletted) {
                // Pixels are packed from the high bit down. At 1 bit, x = 3 gives a shift of 8 − 1
                // − 3 = 4. At 4 bits, x = 1 gives a shift of 0, the low nibble.
                const uint64_t bitAt = uint64_t(x) * bitsPerPixel;
                const uint32_t byte = uint8_t(file[rowAt + bitAt / 8]);
                const uint32_t index =
                    (byte >> (8 - bitsPerPixel - bitAt % 8)) & ((1u << bitsPerPixel) - 1);
                // An index past the palette's entries makes the whole file fail.
                if (index >= colours) return std::nullopt;
                value = grey(paletteAt + uint64_t(index) * 4);
            } else {
                value = grey(rowAt + uint64_t(x) * (bitsPerPixel / 8));
            }
            image.pixels[static_cast<size_t>(y * width + x)] = value;
        }
    }
    return image;
}

} // namespace

std::optional<GreyImage> ParseImage(std::string_view file) {
    if (file.size() < 2) return std::nullopt;
    if (file[0] == 'P') return ParsePnm(file);
    if (file.starts_with("BM")) return ParseBmp(file);
    return std::nullopt;
}

// Integer coordinates are pixel centres. For example, x = 2.25 weighs column 2 by 0.75 and column
// 3 by 0.25, and y is treated the same way.
double Bilinear(const GreyImage& image, double x, double y) {
    // Neighbours outside the image count as white, so a sample near the edge fades towards 255.
    const auto at = [&](int column, int row) {
        return column < 0 || row < 0 || column >= image.width || row >= image.height
                   ? 255.0
                   : image.At(column, row);
    };
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

} // namespace lumetra::tool
