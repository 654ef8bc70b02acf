/*
 * File operations for Windows behind the UTF-8 names the rest of the program uses. Each name is
 * widened to UTF-16 for a wide Win32 call, and an empty wide name means the conversion failed, so
 * it is refused. ReplaceFile writes the new content into a temporary file beside the target, keeps
 * it marked for deletion until it is complete, then renames the open handle over the target. The
 * target therefore holds either its old content or the whole new content. Temporary names share a
 * prefix, so each replacement first sweeps away what killed writes left.
 */
#include "lumetra/platform/platform.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <utility>

namespace lumetra::platform {
namespace {

// Returns an empty string when the UTF-8 does not convert, and also for empty input. Callers treat
// both as failure.
std::wstring WideName(const std::string& name) {
    const auto wide = Utf16FromUtf8(name);
    return wide ? std::wstring(wide->begin(), wide->end()) : std::wstring();
}

// Closes the handle on every way out.
class Handle {
public:
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is the one value this class does
    // not close.
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (Valid()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// Cuts at the last '\', '/' or ':'. For example, "C:\a\b.bmp" gives "C:\a", "C:b.bmp" gives "C:",
// "\b.bmp" gives "\" because a cut at index 0 keeps one character, and "b.bmp" gives ".".
std::wstring FolderOf(const std::wstring& name) {
    const auto end = name.find_last_of(L"\\/:");
    if (end == std::wstring::npos) return L".";
    // "C:" and "C:\" stay the drive's folders.
    return name.substr(0, name[end] == L':' ? end + 1 : std::max<size_t>(end, 1));
}

// Temporary files of our writes carry this prefix so that the next write in the folder can
// remove those a killed process left.
constexpr wchar_t kTempPrefix[] = L"~lumx";

std::wstring TempNameBeside(const std::wstring& folder) {
    static std::atomic<unsigned> counter{0};
    wchar_t name[40];
    // For example, process 0x1A2B on its fifth call gets "~lumx00001A2B0005.tmp". The counter part
    // wraps after 65536 names, and CREATE_NEW in ReplaceFile refuses a name that is already taken.
    swprintf(name, 40, L"%ls%08lX%04X.tmp", kTempPrefix, GetCurrentProcessId(), ++counter & 0xFFFF);
    return folder + L"\\" + name;
}

// Files of killed writes. A live writer keeps its file open without sharing, so the deletion
// fails for it and succeeds only for leftovers.
void RemoveLeftovers(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    // Each match is simply tried, and a failed deletion is ignored.
    const HANDLE search = FindFirstFileW((folder + L"\\" + kTempPrefix + L"*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Sets or clears delete-on-close on an open handle. This needs the DELETE access that ReplaceFile
// opens its file with.
bool MarkForDeletion(HANDLE file, bool remove) {
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(remove)};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                      sizeof disposition) != 0;
}

// FILE_RENAME_INFO ends in a variable-length name, so the buffer holds the struct plus the name's
// bytes. FileNameLength gives that size, so no terminator is copied.
bool RenameOpenFile(HANDLE file, const std::wstring& target) {
    const size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<std::uint8_t> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, target.c_str(), nameBytes);
    return SetFileInformationByHandle(file, FileRenameInfo, info,
                                      static_cast<DWORD>(buffer.size())) != 0;
}

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // WriteFile takes a DWORD count, so bytes go out in pieces of at most 16 MiB. A call that
        // writes nothing ends in failure instead of looping forever.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

// ':' counts as well, so a drive prefix such as "C:" ends a folder part, matching FolderOf.
bool IsPathSeparator(char c) {
    return c == '\\' || c == '/' || c == ':';
}

char PathSeparator() {
    return '\\';
}

bool FileExists(const std::string& name) {
    const std::wstring wide = WideName(name);
    return !wide.empty() && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::string& name) {
    const std::wstring wide = WideName(name);
    const DWORD attributes =
        wide.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// An existing file is probed by opening it with read and write sharing, so a file another program
// holds still passes. A missing name is probed by creating it, which CREATE_NEW refuses if the
// file appeared in the meantime.
bool CanWriteTo(const std::string& name) {
    const std::wstring wide = WideName(name);
    if (wide.empty()) return false;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
        return Handle(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
            .Valid();
    }
    // Deleted when closed, also when the process dies in between.
    return Handle(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr))
        .Valid();
}

FileContent ReadFileUpTo(const std::string& name, std::size_t limit) {
    using Status = FileContent::Status;
    const std::wstring wide = WideName(name);
    if (wide.empty()) return {Status::kUnreadable, {}};
    const Handle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size;
    // Pipes, consoles and other non-disk handles count as unreadable.
    if (!file.Valid() || GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileSizeEx(file.get(), &size))
        return {Status::kUnreadable, {}};
    // For example, with a limit of 1000, a 1200-byte file gives kTooLarge without reading a byte.
    if (static_cast<std::uint64_t>(size.QuadPart) > limit) return {Status::kTooLarge, {}};
    FileContent content{Status::kOk, {}};
    char chunk[65536];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr))
            return {Status::kUnreadable, {}};
        if (read == 0) return content;
        // The file may grow while it is read.
        if (content.bytes.size() + read > limit) return {Status::kTooLarge, {}};
        content.bytes.append(chunk, read);
    }
}

bool ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes) noexcept {
    try {
        const std::wstring target = WideName(name);
        if (target.empty()) return false;
        const std::wstring folder = FolderOf(target);
        // The sweep runs before this write names its own file, so that file can never be among the
        // ones removed.
        RemoveLeftovers(folder);
        const std::wstring temp = TempNameBeside(folder);
        // Share mode 0 keeps every other open out, which is how RemoveLeftovers tells a live write
        // from a leftover.
        const Handle file(CreateFileW(temp.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) return false;
        // Until it is complete the file goes with its handle, also when the process is killed.
        if (!MarkForDeletion(file.get(), true)) return false;
        if (!WriteAll(file.get(), bytes) || !FlushFileBuffers(file.get())) return false;
        // This is cleared only after the flush succeeds, so an incomplete file never outlives its
        // handle.
        if (!MarkForDeletion(file.get(), false)) return false;
        // Renames through the handle itself, replacing any existing target in one step.
        if (RenameOpenFile(file.get(), target)) return true;
        // Gone with the handle again, as nothing else may open it to delete it.
        MarkForDeletion(file.get(), true);
        return false;
    } catch (...) {
        return false;
    }
}

std::string TempFolder() {
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, path);
    // GetTempPathW returns the length without the terminator, or a larger needed size when the
    // path does not fit. That case and failure (0) both give an empty folder, which converts to
    // "". Trimming keeps a root such as "C:\" at three characters.
    std::u16string folder(path, path + (length <= MAX_PATH ? length : 0));
    while (folder.size() > 3 && folder.back() == u'\\') folder.pop_back();
    return Utf8FromUtf16(folder).value_or(std::string("."));
}

void DeleteNowOrAtRestart(const std::string& name) noexcept {
    try {
        const std::wstring wide = WideName(name);
        // An unconvertible or missing name is left alone. If deletion fails while the file still
        // exists, for example because another process holds it open, removal is scheduled for the
        // next restart.
        if (wide.empty() || GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) return;
        if (DeleteFileW(wide.c_str())) return;
        if (GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES)
            MoveFileExW(wide.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    } catch (...) {
    }
}

} // namespace lumetra::platform
