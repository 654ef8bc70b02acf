/*
 * Tests the whole-file writers. On success the target holds exactly the new bytes with its old
 * permissions and no temporary file beside it. On failure, empty data, a failed or throwing build,
 * the folder stays as it was. Forked children check a write killed at random moments and the
 * cleanup of temporary names left by processes that no longer run. UniqueName must give eight
 * upper-case hex digits and draw again when the name exists. ScratchDir supplies a fresh folder
 * and lists its names, which every test compares against.
 */
#include "lumetra/output/unique_name.h"
#include "lumetra/output/whole_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lumetra {
namespace {

using test::ReadBytes;
using test::ScratchDir;

// Fills a stream with the text's bytes; an empty text gives an empty stream.
TDataStream StreamOf(std::string_view text) {
    TDataStream stream;
    stream.Write(text);
    return stream;
}

// The ofstream is a temporary, so the file is closed and flushed before the next statement.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::vector<std::uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// The old content is longer than the new one, so a write that kept the old file and only overwrote
// its start would leave bytes behind and fail.
TEST(WriteWholeFile, ReplacesTheFileKeepsItsPermissionsAndLeavesNothingBeside) {
    ScratchDir dir;
    const std::string target = dir.File("code.tif");
    WriteText(target, "old content, longer than the new one");
    // 0640 differs from a typical default, so a file created fresh without copying the mode would
    // show up.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);

    // The return value is the number of bytes written.
    EXPECT_EQ(WriteWholeFile(target, StreamOf("new")), 3u);
    EXPECT_EQ(ReadBytes(target), BytesOf("new"));
    struct stat info;
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // A single name means no temporary file is left in the folder.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"code.tif"});
}

// A name without a folder must resolve against the working directory at the time of the call.
TEST(WriteWholeFile, RelativeNameLandsInTheWorkingFolder) {
    ScratchDir dir;
    const auto previous = std::filesystem::current_path();
    // Changes the process-wide working directory, so it is restored right after the call, before
    // any check, and later tests start where they expect.
    std::filesystem::current_path(dir.Path());
    const std::size_t written = WriteWholeFile("plain.bmp", StreamOf("data"));
    std::filesystem::current_path(previous);
    EXPECT_EQ(written, 4u);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"plain.bmp"});
}

// target is joined to the scratch folder with dir.File; data is the stream content.
struct FailureCase {
    const char* name;
    std::string target; // relative to the scratch folder
    std::string_view data;
};

// Makes gtest print only the case name for a failing parameter.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Each failure case gets a folder with keep.gif and an empty subfolder, so the test can see
// whether anything was added, removed or changed.
class WriteWholeFileFailures : public testing::TestWithParam<FailureCase> {};

// A failure must return 0 and change nothing: no new name, no temporary left, keep.gif unchanged.
TEST_P(WriteWholeFileFailures, ReturnZeroAndLeaveTheFolderAsItWas) {
    ScratchDir dir;
    WriteText(dir.File("keep.gif"), "kept");
    std::filesystem::create_directory(dir.Path() / "folder");
    const auto before = dir.Names();

    // Covers a missing parent folder, a target that is a folder, empty data over an existing file,
    // and a path through a regular file.
    EXPECT_EQ(WriteWholeFile(dir.File(GetParam().target), StreamOf(GetParam().data)), 0u);
    EXPECT_EQ(dir.Names(), before);
    EXPECT_EQ(ReadBytes(dir.File("keep.gif")), BytesOf("kept"));
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteWholeFileFailures,
                         testing::Values(FailureCase{"missingFolder", "absent/code.gif", "data"},
                                         FailureCase{"targetIsAFolder", "folder", "data"},
                                         FailureCase{"emptyDataKeepsTheOldFile", "keep.gif", ""},
                                         FailureCase{"fileAsFolder", "keep.gif/code.gif", "data"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The target is replaced only when the build returns true and wrote some bytes.
TEST(WriteBuiltFile, FailedOrThrowingBuildLeavesTheTargetAlone) {
    ScratchDir dir;
    const std::string target = dir.File("code.emf");
    WriteText(target, "old");
    // A false return throws the written part away.
    EXPECT_FALSE(WriteBuiltFile(target, [](TDataStream& out) {
        out.Write("partial");
        return false;
    }));
    // An exception from the build is caught: WriteBuiltFile returns false instead of passing it
    // on.
    EXPECT_FALSE(WriteBuiltFile(target, [](TDataStream& out) -> bool {
        out.Write("partial");
        throw std::runtime_error("failed half-way");
    }));
    // A build that succeeds but writes nothing also counts as a failure.
    EXPECT_FALSE(WriteBuiltFile(target, [](TDataStream&) { return true; }));
    EXPECT_EQ(ReadBytes(target), BytesOf("old"));
    // Only now does the target change.
    EXPECT_TRUE(WriteBuiltFile(target, [](TDataStream& out) {
        out.Write("new");
        return true;
    }));
    EXPECT_EQ(ReadBytes(target), BytesOf("new"));
}

// A write killed at any moment leaves the old file or the new one, whole, and nothing beside it.
TEST(WriteWholeFile, KilledWritesLeaveNoOtherFile) {
    // Old and new contents differ in size (64 KiB and 1 MiB), so the size alone shows which one
    // survived.
    ScratchDir dir;
    const std::string target = dir.File("code.tif");
    // 1 << 16 is 65,536 bytes.
    const std::string oldContent(1 << 16, 'o');
    WriteText(target, oldContent);
    std::mt19937 random(8);
    // Each round waits for the disk (fsync), so a few dozen of them keep the test short.
    constexpr int kRounds = 30;
    int killedMidway = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Each round forks a child that writes without end until the parent kills it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves the loop, so it never returns into the test code; only SIGKILL
        // ends it.
        if (child == 0) {
            TDataStream data(1 << 20);
            data.Write(std::string(1 << 20, 'n'));
            // Writing the same stream again and again keeps the child busy with writes for any
            // kill moment.
            for (;;) WriteWholeFile(target, data);
        }
        // A random delay of 0 to 40 ms spreads the kill over all stages of a write.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 40000)(random)));
        // SIGKILL cannot be caught, so no cleanup runs in the child.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Counts rounds ended by the signal; since the child never exits on its own, this must
        // reach kRounds.
        killedMidway += WIFSIGNALED(status);
        const auto content = ReadBytes(target);
        // Any other size would mean a half-written target.
        EXPECT_TRUE(content.size() == oldContent.size() || content.size() == std::size_t(1 << 20))
            << content.size();
        // A kill in the instant the new file has a passing name leaves it; the next write, as
        // any later caller makes one, removes it.
        TDataStream next(1 << 20);
        // A fresh 1 MiB write by the parent, which must also remove a temporary file the killed
        // child left.
        next.Write(std::string(1 << 20, 'n'));
        // Any nonzero byte count passes as true.
        ASSERT_TRUE(WriteWholeFile(target, next));
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"code.tif"}) << "round " << round;
    }
    // Every round's child must have died from the signal, not exited.
    EXPECT_EQ(killedMidway, kRounds);
}

// Temporary names follow the pattern .lumx-<pid>-<n>.tmp. Only those whose pid no longer runs may
// be removed; the test's own pid and names without a pid must stay.
TEST(WriteWholeFile, RemovesTheNamesOnlyOfWritersThatNoLongerRun) {
    ScratchDir dir;
    // A child that exits at once and is reaped gives a pid with no running process.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    // _exit skips the test framework's exit handlers in the child.
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // Named with the finished child's pid, so the next write must remove it.
    const std::string dead = ".lumx-" + std::to_string(gone) + "-1.tmp";
    const std::string alive = ".lumx-" + std::to_string(getpid()) + "-1.tmp";
    // Names with the live pid and without a pid follow the pattern only partly and must be kept.
    for (const std::string& name : {dead, alive, std::string(".lumx-notes.tmp")})
        WriteText(dir.File(name), "x");
    TDataStream data(4);
    data.Write(std::string("data"));
    // The write itself performs the cleanup of the folder.
    ASSERT_TRUE(WriteWholeFile(dir.File("code.bmp"), data));
    std::vector<std::string> expected{".lumx-notes.tmp", alive, "code.bmp"};
    // Sorted because the comparison with dir.Names() goes element by element.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Names(), expected);
}

// The same seed gives the same first draw, which the second call must reject because the file now
// exists.
TEST(UniqueName, IsEightHexDigitsAndDrawsAgainWhileTheNameExists) {
    ScratchDir dir;
    const std::regex form(dir.Path().string() + "/[0-9A-F]{8}\\.bmp");
    // UniqueName draws from rand, so srand makes the draw repeat.
    std::srand(7);
    const std::string first = UniqueName(dir.Path().string(), ".bmp");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    // Creating the file makes the first name taken.
    WriteText(first, "");
    // Reseeding makes the first draw equal the earlier name.
    std::srand(7); // the same draw again, which now names an existing file
    // A trailing slash on the folder must not produce a double slash, as the regex checks.
    const std::string second = UniqueName(dir.Path().string() + "/", ".bmp");
    EXPECT_TRUE(std::regex_match(second, form)) << second;
    EXPECT_NE(second, first);
}

} // namespace
} // namespace lumetra
