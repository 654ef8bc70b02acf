// On Linux the picture is our own reference-counted object, read through the Lumx_Picture*
// functions of lumetra.h.
#include "lumetra/platform/platform.h"

#include <atomic>
#include <memory>

// The picture handed to callers starts with one reference, owned by whoever receives it from
// PictureOfRows, and is deleted by the release that drops the count to zero.
struct LumxPicture {
    std::atomic<std::int32_t> references{1};
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t stride = 0;
    // This is a copy of the caller's rows. The stride is kept as given and reported unchanged by
    // Lumx_PictureStride.
    std::vector<std::uint8_t> bits;
};

namespace lumetra::platform {

// Nothing needs setting up on this system, so this reports ready every time.
bool PicturesReady() noexcept {
    return true;
}

LumxPicture* PictureOfRows(int width, int height, int stride,
                           const std::vector<std::uint8_t>& rows) noexcept {
    try {
        auto picture = std::make_unique<LumxPicture>();
        picture->width = width;
        picture->height = height;
        picture->stride = stride;
        picture->bits = rows;
        return picture.release();
    } catch (...) {
        return nullptr;
    }
}

} // namespace lumetra::platform

extern "C" {

int32_t Lumx_PictureAddRef(LumxPicture* picture) {
    return picture ? ++picture->references : 0;
}

// Returns the count left. Once it returns 0 the object is gone, so the pointer must not be used
// again. A null pointer also gives 0.
int32_t Lumx_PictureRelease(LumxPicture* picture) {
    if (!picture) return 0;
    const std::int32_t left = --picture->references;
    if (left == 0) delete picture;
    return left;
}

int32_t Lumx_PictureWidth(const LumxPicture* picture) {
    return picture ? picture->width : 0;
}

int32_t Lumx_PictureHeight(const LumxPicture* picture) {
    return picture ? picture->height : 0;
}

int32_t Lumx_PictureStride(const LumxPicture* picture) {
    return picture ? picture->stride : 0;
}

const uint8_t* Lumx_PictureBits(const LumxPicture* picture) {
    return picture ? picture->bits.data() : nullptr;
}
}
