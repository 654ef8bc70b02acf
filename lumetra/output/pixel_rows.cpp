/*
 * Turns the module bitmap into packed 1-bit pixel rows for the image writers. Each module becomes
 * scale by scale pixels, each row is padded to rowBytes, and the caller chooses whether set bits
 * mark dark or light and whether the top row comes first.
 */
#include "lumetra/output/pixel_rows.h"

#include <algorithm>

namespace lumetra {

std::vector<std::uint8_t> PixelRows(const ModuleMatrix& matrix, int scale, std::size_t rowBytes,
                                    SetBits set, RowOrder order) {
    std::vector<std::uint8_t> rows(rowBytes * matrix.height * scale);
    // Flips every module bit for a picture, which sets light pixels.
    const std::uint8_t flip = set == SetBits::Dark ? 0x00 : 0xFF;
    const std::size_t moduleBytes = matrix.RowBytes();
    const int tail = matrix.width % 8;
    auto out = rows.begin();
    for (int i = 0; i < matrix.height; ++i) {
        const int r = order == RowOrder::TopFirst ? i : matrix.height - 1 - i;
        const std::uint8_t* modules = matrix.bits.data() + r * moduleBytes;
        if (scale == 1) {
            // A matrix row is already a row of 1-bit pixels; only its padding must stay 0.
            for (std::size_t b = 0; b < moduleBytes; ++b) out[b] = modules[b] ^ flip;
            // For width 10, tail is 2 and the mask is 0xC0, which keeps only the last byte's two
            // real bits.
            if (tail != 0) out[moduleBytes - 1] &= static_cast<std::uint8_t>(0xFF << (8 - tail));
        } else {
            for (int c = 0; c < matrix.width; ++c) {
                if ((((modules[c / 8] ^ flip) >> (7 - c % 8)) & 1) == 0) continue;
                // Rows start zeroed, so only bits to set are written. Module c covers pixels
                // c*scale to (c+1)*scale-1, so with scale 3 module 2 covers pixels 6 to 8.
                for (std::size_t x = std::size_t(c) * scale; x < std::size_t(c + 1) * scale; ++x)
                    out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        const auto rowStart = out;
        out += rowBytes;
        // The finished row is copied scale-1 more times below itself.
        for (int repeat = 1; repeat < scale; ++repeat) out = std::copy_n(rowStart, rowBytes, out);
    }
    return rows;
}

} // namespace lumetra
