#include "lumetra/output/make_picture.h"

#include "lumetra/output/pixel_rows.h"
#include "lumetra/platform/platform.h"

namespace lumetra {

LumxPicture* MakePicture(const ModuleMatrix& matrix, int moduleSize) noexcept {
    const auto size = ScaledSize(matrix, moduleSize);
    if (!size) return nullptr;
    try {
        // Whole 16-bit words per row, as monochrome bitmaps of the system are laid out.
        const int stride = (size->width + 15) / 16 * 2;
        return platform::PictureOfRows(
            size->width, size->height, stride,
            PixelRows(matrix, moduleSize, stride, SetBits::Light, RowOrder::TopFirst));
    } catch (...) {
        return nullptr;
    }
}

} // namespace lumetra
