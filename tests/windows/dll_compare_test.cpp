// What Lumetra.dll gave the host program under wine, held against what libLumetra.so gives for
// the same calls: the same codes and texts, the same file layouts and sizes, and symbols that a
// real decoder reads back to the same message. The scrambling seed follows the clock on both
// sides, so the symbols' modules differ and are compared through the decoder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "dll_cases.h"
#include "lumetra/api/lumetra.h"
#include "lumetra/output/module_matrix.h"
#include "statement_messages.h"

namespace lumetra::test {
namespace {

using namespace windows_test;

const std::filesystem::path kOut = KV_WINDOWS_OUT;

std::string Out(const std::string& name) {
    return FileContent(kOut / name);
}

uint32_t U32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

int16_t I16(const std::string& bytes, size_t at) {
    int16_t value = 0;
    std::memcpy(&value, bytes.data() + at, 2);
    return value;
}

// A BMP file around a bitmap's information header, palette and rows.
std::string BmpAround(const std::string& dib) {
    std::string file = "BM";
    const uint32_t header[] = {uint32_t(14 + dib.size()), 0, 14 + 48};
    file.append(reinterpret_cast<const char*>(header), sizeof header);
    return file + dib;
}

// The modules of a matrix as an image, 4 pixels per module.
tool::GreyImage Draw(const ModuleMatrix& matrix) {
    constexpr int kScale = 4;
    tool::GreyImage image{matrix.width * kScale, matrix.height * kScale, {}};
    image.pixels.assign(size_t(image.width) * image.height, 255);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (matrix.Dark(x / kScale, y / kScale)) image.pixels[size_t(y) * image.width + x] = 0;
    return image;
}

// The picture a metafile draws: its bitmap, or its rectangles after the background one.
std::optional<tool::GreyImage> EmfImage(const std::string& file) {
    ModuleMatrix matrix = ModuleMatrix::Blank(int(U32(file, 32)), int(U32(file, 36)));
    int rectangles = 0;
    for (size_t at = 0; at + 8 <= file.size() && U32(file, at + 4) >= 8; at += U32(file, at + 4)) {
        const uint32_t type = U32(file, at);
        if (type == 81) {
            const std::string dib = file.substr(at + U32(file, at + 48), 48) +
                                    file.substr(at + U32(file, at + 56), U32(file, at + 60));
            return tool::ParseImage(BmpAround(dib));
        }
        if (type == 43 && rectangles++ > 0)
            matrix.SetDark(int(U32(file, at + 8)), -int(int32_t(U32(file, at + 12))));
    }
    return matrix.Valid() ? std::optional(Draw(matrix)) : std::nullopt;
}

std::optional<tool::GreyImage> WmfImage(const std::string& file) {
    ModuleMatrix matrix = ModuleMatrix::Blank(I16(file, 10), I16(file, 12));
    int rectangles = 0;
    for (size_t at = 22 + 18; at + 6 <= file.size() && U32(file, at) >= 3;
         at += 2 * U32(file, at)) {
        const uint16_t function = uint16_t(I16(file, at + 4));
        if (function == 0x0F43)
            return tool::ParseImage(BmpAround(file.substr(at + 28, 2 * U32(file, at) - 28)));
        if (function == 0x041B && rectangles++ > 0)
            matrix.SetDark(I16(file, at + 12), I16(file, at + 10));
    }
    return matrix.Valid() ? std::optional(Draw(matrix)) : std::nullopt;
}

// A command's standard output; nothing when it fails.
std::optional<std::string> CommandOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
    if (pclose(pipe) != 0) return std::nullopt;
    return output;
}

// TIFF and GIF through ImageMagick, the others as above.
std::optional<tool::GreyImage> ImageOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string file = FileContent(path);
    if (extension == ".emf") return EmfImage(file);
    if (extension == ".wmf") return WmfImage(file);
    if (extension == ".bmp" || extension == ".pbm" || extension == ".pgm")
        return tool::ParseImage(file);
    const auto pgm = CommandOutput(std::string(KV_CONVERT) + " '" + path.string() + "' pgm:-");
    return pgm ? tool::ParseImage(*pgm) : std::nullopt;
}

std::vector<std::string> LinesRead(const std::filesystem::path& path) {
    const auto image = ImageOf(path);
    if (!image) return {"unreadable image " + path.string()};
    return ReadBackLines(*image);
}

std::string Message(int message) {
    return Out(MessageFile(message));
}

// "case N RESULT" and "picture N RESULT" lines of the host.
int32_t HostResult(const std::string& kind, size_t index) {
    const std::string results = Out("results.txt");
    const std::string key = kind + " " + std::to_string(index) + " ";
    const size_t at = results.find(key);
    if (at == std::string::npos || (at > 0 && results[at - 1] != '\n')) return INT32_MIN;
    return std::stoi(results.substr(at + key.size()));
}

// The DLL needs only what every Windows system has: the C and C++ run-times are linked in.
TEST(WindowsDll, ImportsOnlySystemDlls) {
    const auto output =
        CommandOutput(std::string(KV_MINGW_OBJDUMP) + " -p '" + KV_WINDOWS_DLL + "'");
    ASSERT_TRUE(output);
    const std::string& dump = *output;
    EXPECT_NE(dump.find("file format pei-i386"), std::string::npos);
    std::set<std::string> imports;
    for (size_t at = 0; (at = dump.find("DLL Name: ", at)) != std::string::npos;) {
        at += 10;
        std::string name = dump.substr(at, dump.find('\n', at) - at);
        for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
        imports.insert(name);
    }
    const std::set<std::string> system = {"KERNEL32.DLL", "MSVCRT.DLL", "GDI32.DLL",   "OLE32.DLL",
                                          "OLEAUT32.DLL", "USER32.DLL", "ADVAPI32.DLL"};
    EXPECT_FALSE(imports.empty());
    for (const std::string& name : imports) EXPECT_TRUE(system.contains(name)) << name;
}

TEST(WindowsDll, ErrorTextsAndVersionAreTheSharedLibrarys) {
    std::string ansi, wide;
    for (int32_t code = kFirstCode; code <= kLastCode; ++code) {
        char a[200] = {};
        char16_t w[200] = {};
        int32_t aLength = 0, wLength = 0;
        ASSERT_EQ(Lumx_GetErrorStringA(code, sizeof a, a, &aLength), 0);
        ASSERT_EQ(Lumx_GetErrorStringW(code, sizeof w, w, &wLength), 0);
        ansi += std::to_string(code) + "\t" + std::string(a, size_t(aLength)) + "\n";
        wide += std::to_string(code) + "\t" +
                std::string(reinterpret_cast<char*>(w), size_t(wLength)) + "\n";
    }
    EXPECT_EQ(Out("texts_a.txt"), ansi);
    EXPECT_EQ(Out("texts_w.txt"), wide);
    char version[200] = {};
    int32_t length = 0;
    ASSERT_EQ(Lumx_GetVersion(sizeof version, version, &length), 0);
    EXPECT_EQ(Out("version.txt"), std::string(version, size_t(length)));
}

// How many leading bytes of a file depend only on the symbol's size, and whether the whole size
// does: the header and palette of the rasters, the metafiles in bitmap form entire but for the
// pixels.
struct Layout {
    size_t sameHead;
    bool sameSize;
};

Layout LayoutOf(const EncodeCase& c) {
    std::string extension = c.extension;
    for (char& ch : extension) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (extension == ".bmp") return {62, true};
    if (extension == ".tif" || extension == ".tiff") return {122, true};
    // Signature, screen, palette, comment, image descriptor, code size.
    if (extension == ".gif") return {6 + 7 + 6 + 18 + 10 + 1, false};
    // Metafiles in vector form: the EMF header counts the records, the WMF's its words.
    const bool vector = c.moduleSize == 0;
    if (extension == ".emf") return {vector ? size_t{8} : size_t{128}, !vector};
    return {vector ? size_t{22} : size_t{96}, !vector};
}

class EncodedFiles : public testing::TestWithParam<size_t> {};

TEST_P(EncodedFiles, SameCodeLayoutAndMessageAsTheSharedLibrary) {
    const size_t index = GetParam();
    const EncodeCase& c = kEncodeCases[index];
    const std::string name = EncodeFile(index, c.extension);
    ScratchFolder scratch;
    const std::string ours = scratch.File(name);
    const int32_t expected = Lumx_EnCode_StrA(Message(c.message).c_str(), ours.c_str(), c.sizeMode,
                                              c.symbolCount, c.moduleSize, c.rotate);
    ASSERT_EQ(HostResult("case", index), expected);
    ASSERT_EQ(std::filesystem::exists(kOut / name), expected == 0);
    if (expected != 0) return;

    const std::string theirs = Out(name), mine = FileContent(ours);
    const Layout layout = LayoutOf(c);
    EXPECT_EQ(theirs.substr(0, layout.sameHead), mine.substr(0, layout.sameHead));
    if (layout.sameSize) {
        EXPECT_EQ(theirs.size(), mine.size());
    }
    const std::vector<std::string> message = ExpectedLines(Message(c.message));
    EXPECT_EQ(LinesRead(kOut / name), message);
    EXPECT_EQ(LinesRead(ours), message);
}

INSTANTIATE_TEST_SUITE_P(EveryCase, EncodedFiles, testing::Range<size_t>(0, kEncodeCases.size()));

class Pictures : public testing::TestWithParam<size_t> {};

TEST_P(Pictures, SameCodeSizeAndMessageAsTheSharedLibrary) {
    const size_t index = GetParam();
    const PictureCase& c = kPictureCases[index];
    LumxPicture* picture = nullptr;
    const int32_t expected = Lumx_EnCode_IPictureDisp(
        Message(c.message).c_str(), &picture, c.sizeMode, c.symbolCount, c.moduleSize, c.rotate);
    ASSERT_EQ(HostResult("picture", index), expected);
    ASSERT_EQ(std::filesystem::exists(kOut / PictureFile(index)), expected == 0);
    if (expected != 0) return;
    const auto image = tool::ParseImage(Out(PictureFile(index)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, Lumx_PictureWidth(picture));
    EXPECT_EQ(image->height, Lumx_PictureHeight(picture));
    Lumx_PictureRelease(picture);
    EXPECT_EQ(ReadBackLines(*image), ExpectedLines(Message(c.message)));
}

INSTANTIATE_TEST_SUITE_P(EveryCase, Pictures, testing::Range<size_t>(0, kPictureCases.size()));

TEST(WindowsDll, PrintExportsDrawTheMessage) {
    const std::vector<std::string> message = ExpectedLines(Message(0));
    EXPECT_EQ(LinesRead(kOut / "print_code.bmp"), message);
    EXPECT_EQ(LinesRead(kOut / "print_size.pbm"), message);
    EXPECT_EQ(LinesRead(kOut / "print_size_ex.pbm"), message);
}

TEST(WindowsDll, NothingLeftBehind) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kOut)) {
        const std::string name = entry.path().filename().string();
        const bool trace = entry.path().parent_path().filename() == "trace";
        EXPECT_FALSE(name.starts_with("bad_") || (name.ends_with(".tmp") && !trace)) << name;
    }
}

} // namespace
} // namespace lumetra::test
