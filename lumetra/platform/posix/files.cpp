#include "lumetra/platform/platform.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lumetra::platform {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string FolderOf(const std::string& name) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Every name a write gives its new file before it becomes the target starts so, with the writer's
// process ID, so that a later write can tell the names a killed writer left behind.
std::string OwnPrefix() {
    return ".lumx-" + std::to_string(getpid()) + "-";
}

// A name beside the target for the instant between giving the new file a name and moving it over
// the target; the process ID keeps other processes' names apart, the counter this one's threads'.
std::string LinkNameBeside(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    return folder + "/" + OwnPrefix() + std::to_string(++counter) + ".tmp";
}

// Removes the new-file names that writers which no longer run left in the folder (a kill in the
// instant a name exists). A process ID in use again keeps its names: they may be its own.
void RemoveLeftovers(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(".lumx-")) continue;
        const char* digits = name.c_str() + 6;
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '-' || pid <= 0) continue;
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) unlink(entry.path().c_str());
    }
}

// The new file's content, written into a file of the target's folder that has no name yet
// (O_TMPFILE): a crash before it gets one leaves nothing. Where the file system cannot do that,
// a named file beside the target, removed again on failure.
class NewFile {
public:
    explicit NewFile(const std::string& target) : folder_(FolderOf(target)) {
        fd_ = open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) return;
        std::string pattern = folder_ + "/" + OwnPrefix() + "XXXXXX";
        fd_ = mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ >= 0) named_ = pattern;
    }
    ~NewFile() {
        if (fd_ >= 0) close(fd_);
        if (!named_.empty()) unlink(named_.c_str());
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int fd() const { return fd_; }

    // Gives the written file the target's name, replacing the target.
    bool MoveOver(const std::string& target) {
        if (named_.empty()) return LinkOver(target);
        if (close(std::exchange(fd_, -1)) != 0) return false;
        return Renamed(target);
    }

private:
    // Links the unnamed file in as `target`: directly when there is no target yet, else under a
    // passing name that is then renamed over it (a crash between the two leaves that name, which
    // the next write removes).
    bool LinkOver(const std::string& target) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) return false;
        for (int attempt = 0; attempt < 16; ++attempt) {
            const std::string name = LinkNameBeside(folder_);
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                named_ = name;
                return Renamed(target);
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    bool Renamed(const std::string& target) {
        if (std::rename(named_.c_str(), target.c_str()) != 0) return false;
        named_.clear();
        return true;
    }

    std::string folder_;
    std::string named_;
    int fd_ = -1;
};

} // namespace

bool IsPathSeparator(char c) {
    return c == '/';
}

char PathSeparator() {
    return '/';
}

bool FileExists(const std::string& name) {
    struct stat info;
    return lstat(name.c_str(), &info) == 0;
}

bool IsFolder(const std::string& name) {
    struct stat info;
    return stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CanWriteTo(const std::string& name) {
    if (name.empty()) return false;
    struct stat info;
    if (stat(name.c_str(), &info) == 0) {
        // A folder, device or pipe cannot take an image; a pipe would also block the open.
        if (!S_ISREG(info.st_mode)) return false;
        return Descriptor(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)).get() >= 0;
    }
    const Descriptor probe(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (probe.get() < 0) return false;
    unlink(name.c_str());
    return true;
}

FileContent ReadFileUpTo(const std::string& name, std::size_t limit) {
    using Status = FileContent::Status;
    const Descriptor file(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info;
    if (file.get() < 0 || fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {Status::kUnreadable, {}};
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return {Status::kTooLarge, {}};
    FileContent content{Status::kOk, {}};
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(file.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {Status::kUnreadable, {}};
        if (n == 0) return content;
        // The file may grow while it is read.
        if (content.bytes.size() + static_cast<std::size_t>(n) > limit)
            return {Status::kTooLarge, {}};
        content.bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

bool ReplaceFile(const std::string& name, std::span<const std::uint8_t> bytes) noexcept {
    try {
        NewFile file(name);
        if (file.fd() < 0) return false;
        struct stat old;
        const bool keepMode = stat(name.c_str(), &old) == 0 && S_ISREG(old.st_mode);
        if (keepMode && fchmod(file.fd(), old.st_mode & 07777) != 0) return false;
        if (!WriteAll(file.fd(), bytes) || fsync(file.fd()) != 0) return false;
        if (!file.MoveOver(name)) return false;
        RemoveLeftovers(FolderOf(name));
        return true;
    } catch (...) {
        return false;
    }
}

std::string TempFolder() {
    std::string folder = std::filesystem::temp_directory_path().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

void DeleteNowOrAtRestart(const std::string& name) noexcept {
    // Nothing to schedule on this system: a file that cannot go now stays.
    unlink(name.c_str());
}

} // namespace lumetra::platform
