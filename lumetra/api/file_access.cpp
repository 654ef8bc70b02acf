/*
 * Reads a file whole through the platform layer with no size limit, turning a failed read and an
 * empty file alike into nothing.
 */
#include "lumetra/api/file_access.h"

#include <limits>

namespace lumetra {

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
    platform::FileContent content =
        platform::ReadFileUpTo(fileName, std::numeric_limits<std::size_t>::max());
    if (content.status != platform::FileContent::Status::kOk || content.bytes.empty())
        return std::nullopt;
    return std::move(content.bytes);
}

} // namespace lumetra
