/*
 * Writes a built image to disk. WriteBuiltFile lets a callback fill an in-memory stream and turns
 * any exception into false, and WriteWholeFile replaces the target, returning the bytes written or
 * 0 for an empty image or name.
 */
#include "lumetra/output/whole_file.h"

#include "lumetra/platform/platform.h"

namespace lumetra {

std::size_t WriteWholeFile(const std::string& fileName, const TDataStream& data) noexcept {
    if (data.Size() == 0 || fileName.empty()) return 0;
    return platform::ReplaceFile(fileName, data.Bytes()) ? data.Size() : 0;
}

bool WriteBuiltFile(const std::string& fileName,
                    const std::function<bool(TDataStream&)>& build) noexcept {
    try {
        TDataStream image(1024);
        return build(image) && image.Size() > 0 && WriteWholeFile(fileName, image) == image.Size();
    } catch (...) {
        return false;
    }
}

} // namespace lumetra
