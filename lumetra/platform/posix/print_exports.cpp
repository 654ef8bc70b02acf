// PrintCode and DelCode with plain C strings for paths; PrintSize paints into a raster.
#include "lumetra/api/lumetra.h"

#include <cstring>

#include "lumetra/platform/platform.h"
#include "lumetra/printing/paint_target.h"
#include "lumetra/printing/raster_painting.h"
#include "lumetra/printing/temp_bmp.h"

namespace lumetra {

void ClearTarget(LumxPaintTarget target) noexcept {
    if (target) target->width = target->height = 0;
}

int32_t Paint(LumxPaintTarget target, const ModuleMatrix& matrix, int scale) {
    return PaintRaster(*target, matrix, scale);
}

} // namespace lumetra

using namespace lumetra;

extern "C" {

void PrintCode(char* result, int32_t resultSize, const char* message, const uint8_t* symbolCount) {
    if (!result || resultSize < 1) return;
    result[0] = '\0';
    try {
        const auto path = WriteTempBmp(message, symbolCount ? *symbolCount : 1);
        if (!path) return;
        // A file whose name the caller cannot receive would never be removed.
        if (path->size() >= static_cast<size_t>(resultSize)) {
            platform::DeleteNowOrAtRestart(*path);
            return;
        }
        std::memcpy(result, path->c_str(), path->size() + 1);
    } catch (...) {
    }
}

int32_t DelCode(const char* path) {
    if (path && *path) platform::DeleteNowOrAtRestart(path);
    return 0;
}
}
