#pragma once

// The calls that the host program makes through Lumetra.dll under wine and that the Linux side
// repeats with libLumetra.so. Both read this table; the messages are files that the Linux side
// writes first (message_N.txt, Windows-1251).

#include <array>
#include <cstdio>
#include <string>

namespace lumetra::windows_test {

inline constexpr int kMessageCount = 4;

inline std::string MessageFile(int message) {
    return "message_" + std::to_string(message) + ".txt";
}

// Which export writes the file; the file exports read the message from its file.
enum class Route { kStrA, kStrW, kStr, kFileA, kFileW, kFile };

struct EncodeCase {
    int message;
    const char* extension;
    int sizeMode;
    int symbolCount;
    int moduleSize;
    int rotate;
    Route route;
};

inline constexpr std::array<EncodeCase, 20> kEncodeCases = {{
    {0, ".bmp", 0, 1, 1, 0, Route::kStrA},    {1, ".bmp", 23, 1, 4, 1, Route::kStrW},
    {2, ".BMP", 0, 2, 2, 0, Route::kFileW},   {0, ".tif", 0, 1, 1, 0, Route::kStrW},
    {3, ".tiff", 50, 1, 3, 1, Route::kFileA}, {1, ".Tif", 0, 3, 2, 0, Route::kStr},
    {0, ".gif", 0, 1, 1, 0, Route::kStrA},    {2, ".gif", 10, 1, 3, 1, Route::kFile},
    {3, ".gif", 0, 2, 2, 0, Route::kStrW},    {0, ".emf", 0, 1, 0, 0, Route::kStrA},
    {1, ".emf", 0, 1, 1, 1, Route::kFileW},   {3, ".emf", 0, 2, 4, 0, Route::kStrW},
    {0, ".wmf", 0, 1, 0, 1, Route::kStrW},    {2, ".wmf", 0, 1, 2, 0, Route::kFileA},
    {3, ".wmf", 0, 2, 8, 0, Route::kStrA},    {0, ".bmp", 205, 1, 2, 0, Route::kStrA},
    {0, ".tif", 104, 1, 1, 0, Route::kStrW},  {1, ".gif", 232, 1, 1, 0, Route::kStrA},
    {3, ".bmp", 0, 3, 8, 1, Route::kStrW},    {2, ".tif", 90, 1, 1, 0, Route::kStrA},
}};

inline std::string EncodeFile(size_t index, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "case_%02zu", index);
    return name + std::string(extension);
}

struct PictureCase {
    int message;
    int sizeMode;
    int symbolCount;
    int moduleSize;
    int rotate;
};

// The first is the statement program's own call.
inline constexpr std::array<PictureCase, 6> kPictureCases = {{
    {0, 0, 1, 2, 0},
    {0, 0, 0, 0, 0},
    {1, 23, 1, 3, 1},
    {2, 0, 2, 1, 0x100},
    {3, 0, 3, 2, 0x101},
    {3, 204, 1, 5, 0},
}};

inline std::string PictureFile(size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "picture_%02zu.pbm", index);
    return name;
}

// The text exports' codes: all of the table and a few beyond it.
inline constexpr int kFirstCode = -1;
inline constexpr int kLastCode = 40;

} // namespace lumetra::windows_test
