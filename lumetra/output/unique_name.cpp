/*
 * Picks a file name in a folder that does not yet exist, built from eight hex digits of
 * RandomNumber and the extension, with a separator added after the folder when it lacks one; it
 * retries until a name is free.
 */
#include "lumetra/output/unique_name.h"

#include <cstdio>

#include "lumetra/output/random_number.h"
#include "lumetra/platform/platform.h"

namespace lumetra {

std::string UniqueName(const std::string& folder, const std::string& extension) {
    const std::string prefix = !folder.empty() && platform::IsPathSeparator(folder.back())
                                   ? folder
                                   : folder + platform::PathSeparator();
    for (;;) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08X", unsigned(RandomNumber() % 0x7FFFFFFF));
        std::string name = prefix;
        name.append(digits).append(extension);
        if (!platform::FileExists(name)) return name;
    }
}

} // namespace lumetra
