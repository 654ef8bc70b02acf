#pragma once

// What differs between the systems the library runs on: 8-bit and wide text, files, the picture
// object. posix/ and windows/ implement it; the build compiles one of them. File names inside the
// library are UTF-8; each system turns them into its own kind of name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lumetra/api/lumetra.h"

namespace lumetra::platform {

// 8-bit texts are in the system's ANSI code page: Windows-1251 on Linux, which has none, and on
// the bank's Windows systems. Nothing when a character has no counterpart or the input is
// malformed.
std::optional<std::string> Utf8FromAnsi(std::string_view text);
std::optional<std::string> AnsiFromUtf8(std::string_view text);
std::optional<std::string> Utf8FromUtf16(std::u16string_view text);
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);

// A path as the print exports take it (UTF-8 on Linux, a wide string on Windows) in the library's
// own form; nothing for a null pointer or a path that does not convert.
std::optional<std::string> NameFromHost(const LumxHostChar* name);

// Whether `c` ends a folder's name within a file name.
bool IsPathSeparator(char c);
// The separator to put between a folder and a name.
char PathSeparator();

bool FileExists(const std::string& name);
bool IsFolder(const std::string& name);

// Whether an image can go to `name` before any work is done: an existing regular file must open
// for reading; a missing one must be creatable (it is created and removed again at once).
bool CanWriteTo(const std::string& name);

struct FileContent {
    enum class Status { kOk, kUnreadable, kTooLarge } status = Status::kUnreadable;
    std::string bytes; // the whole content when kOk
};
// The content of a regular file of at most `limit` bytes; a larger file is not read beyond
// `limit` bytes, a missing or unreadable one is kUnreadable.
FileContent ReadFileUpTo(const std::string& name, std::size_t limit);

// Replaces `name` by a file holding `bytes`, so that a crash at any moment leaves the old file or
// the new one and no other file behind. A file that replaces another keeps its permissions.
bool ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes) noexcept;

// The system's folder for temporary files, without a trailing separator.
std::string TempFolder();
// Deletes `name`; when the system will not let it go now, asks for it to go at the next start.
void DeleteNowOrAtRestart(const std::string& name) noexcept;

// Readies the calling thread for pictures; false (the caller's 23) when the system's picture
// support cannot be initialised.
bool PicturesReady() noexcept;
// A new picture of a 1-bit bitmap (rows top first, `stride` bytes each, 1 for white), with one
// reference for the caller; null when the system cannot make it.
LumxPicture* PictureOfRows(int width, int height, int stride,
                           const std::vector<std::uint8_t>& rows) noexcept;

} // namespace lumetra::platform
