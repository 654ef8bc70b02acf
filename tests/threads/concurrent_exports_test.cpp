// Every export from eight threads at once, each thread with its own message, files and buffers.
// Under the tsan preset ThreadSanitizer reports any data race; in every build the symbols must
// still read back as their own thread's message.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "api_test_support.h"
#include "lumetra/api/code_page.h"
#include "lumetra/api/lumetra.h"
#include "statement_messages.h"

namespace lumetra::test {
namespace {

// Each thread gets its own index, which seeds its message and names its files.
constexpr int kThreads = 8;

// Recode produces raw UTF-16 bytes, and each byte pair is read as one char16_t, so the string has
// half as many units as there are bytes.
std::u16string Utf16(const std::string& utf8) {
    const std::string bytes = Recode(utf8, kUtf8, kUtf16).value();
    return {reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2};
}

// The format's signature at the file's start (EMF: its record type, then " EMF" at 40).
bool HasSignature(const std::string& bytes, const std::string& extension) {
    if (extension == ".tif") return bytes.starts_with("II*") || bytes.starts_with("MM");
    if (extension == ".gif") return bytes.starts_with("GIF8");
    if (extension == ".bmp") return bytes.starts_with("BM");
    // Checking size > 44 keeps compare(40, 4) inside the string, since compare throws when its
    // start lies past the end.
    if (extension == ".emf") return bytes.size() > 44 && bytes.compare(40, 4, " EMF") == 0;
    // The remaining extension in the loop is .wmf, which may start with either of two byte
    // sequences. The length-4 constructor keeps the embedded zero bytes, which a plain literal
    // would stop at.
    return bytes.starts_with("\xD7\xCD\xC6\x9A") || bytes.starts_with(std::string("\1\0\x09\0", 4));
}

std::vector<std::string> LinesOfBmp(const std::string& path) {
    const auto image = tool::ParseImage(FileContent(path));
    // A parse failure becomes a one-line result naming the path, so the comparison with the
    // expected lines fails with that path shown.
    if (!image) return {"unreadable image " + path};
    return ReadBackLines(*image);
}

tool::GreyImage RasterImage(const LumxRaster& raster) {
    // The int64_t product keeps width × height from overflowing 32 bits before it is added to the
    // pointer.
    return {raster.width,
            raster.height,
            {raster.pixels, raster.pixels + int64_t{raster.width} * raster.height}};
}

// One thread's turn through every export.
void UseEveryExport(int thread, const ScratchFolder& scratch) {
    // Seeding by the thread index gives each thread a different message, and the same one on every
    // run.
    std::mt19937 random(thread);
    const std::string message = RandomStatement(random);
    const std::vector<std::string> expected = ExpectedLines(message);
    // The per-thread prefix keeps the threads' files apart, so no two threads write the same path.
    const std::string prefix = scratch.File("t" + std::to_string(thread));

    std::array<char, 256> text{};
    int32_t length = 0;
    EXPECT_EQ(Lumx_GetVersion(text.size(), text.data(), &length), 0);
    std::array<char16_t, 256> wide{};
    // Lumx_GetErrorString is handed the same char16_t buffer as the W variant.
    EXPECT_EQ(Lumx_GetErrorStringW(thread + 10, wide.size(), wide.data(), &length), 0);
    EXPECT_EQ(Lumx_GetErrorString(thread + 10, wide.size(), wide.data(), &length), 0);
    EXPECT_EQ(Lumx_GetErrorStringA(thread + 10, text.size(), text.data(), &length), 0);

    const std::string inFile = prefix + "_message.txt";
    std::ofstream(inFile, std::ios::binary) << message;
    for (const std::string extension : {".tif", ".gif", ".bmp", ".emf", ".wmf"}) {
        SCOPED_TRACE(extension);
        const std::string a = prefix + "_a" + extension;
        const std::string w = prefix + "_w" + extension;
        const std::string fa = prefix + "_fa" + extension;
        const std::string fw = prefix + "_fw" + extension;
        // Three symbols where the format carries them, so message IDs are drawn as well.
        EXPECT_EQ(Lumx_EnCode_StrA(message.c_str(), a.c_str(), 0, 3, 1, 0), 0);
        EXPECT_EQ(Lumx_EnCode_StrW(message.c_str(), Utf16(w).c_str(), 0, 1, 2, 1), 0);
        // Str writes to the same path w as StrW just did, so the later call's file is the one left
        // on disk; File and FileW share fw the same way.
        EXPECT_EQ(Lumx_EnCode_Str(message.c_str(), Utf16(w).c_str(), 23, 1, 1, 0), 0);
        EXPECT_EQ(Lumx_EnCode_FileA(inFile.c_str(), fa.c_str(), 0, 1, 1, 0), 0);
        EXPECT_EQ(Lumx_EnCode_FileW(Utf16(inFile).c_str(), Utf16(fw).c_str(), 0, 2, 1, 0), 0);
        EXPECT_EQ(Lumx_EnCode_File(Utf16(inFile).c_str(), Utf16(fw).c_str(), 0, 1, 1, 1), 0);
        for (const std::string& file : {a, w, fa, fw})
            EXPECT_TRUE(HasSignature(FileContent(file), extension)) << file;
    }
    // Only the .bmp outputs are decoded back to lines; the other formats are checked by signature
    // alone.
    EXPECT_EQ(LinesOfBmp(prefix + "_a.bmp"), expected);
    EXPECT_EQ(LinesOfBmp(prefix + "_fw.bmp"), expected);

    LumxPicture* picture = nullptr;
    ASSERT_EQ(Lumx_EnCode_IPictureDisp(message.c_str(), &picture, 0, 1, 1, 0), 0);
    // The count returned by AddRef is 2, and the two releases bring it down to 1 and then 0.
    EXPECT_EQ(Lumx_PictureAddRef(picture), 2);
    EXPECT_EQ(ReadBackLines(ImageOf(picture)), expected);
    EXPECT_EQ(Lumx_PictureRelease(picture), 1);
    EXPECT_EQ(Lumx_PictureRelease(picture), 0);

    std::array<char, 512> path{};
    const uint8_t count = 2;
    // PrintCode writes the path of the file it made into the buffer, and DelCode removes that file
    // afterwards.
    PrintCode(path.data(), path.size(), message.c_str(), &count);
    ASSERT_NE(path[0], '\0');
    EXPECT_EQ(LinesOfBmp(path.data()), expected);
    EXPECT_EQ(DelCode(path.data()), 0);

    std::vector<uint8_t> pixels(1 << 20);
    // The raster gets the 1 MiB buffer and its size. ReadBackLines then uses the width and height
    // as the call left them.
    LumxRaster raster{pixels.data(), int32_t(pixels.size()), 0, 0};
    EXPECT_EQ(PrintSize(&raster, message.c_str(), 250, 1, scratch.File("").c_str()), 0);
    EXPECT_EQ(ReadBackLines(RasterImage(raster)), expected);
    int32_t size[2] = {};
    int32_t symbols = 0;
    EXPECT_EQ(PrintSizeEx(&raster, message.c_str(), 5, 10, 1, 3, size, &symbols, nullptr), 0);
    // PrintSizeEx writes into the same buffer, so this read-back checks its output and not
    // PrintSize's.
    EXPECT_EQ(ReadBackLines(RasterImage(raster)), expected);
}

TEST(ConcurrentExports, EightThreadsUseEveryExportAndEveryFormat) {
    ScratchFolder scratch;
    std::vector<std::thread> threads;
    // Every thread receives scratch by reference through std::cref. Joining them all before
    // scratch goes out of scope keeps it alive for each thread, and a failed ASSERT ends only that
    // thread's turn.
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back(UseEveryExport, thread, std::cref(scratch));
    for (std::thread& thread : threads) thread.join();
}

} // namespace
} // namespace lumetra::test
