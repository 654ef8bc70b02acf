// The command line's own image reading (Netpbm and BMP, checked against ImageMagick's files) and
// its reading of symbol sets as the library lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>

#include "api_test_support.h"
#include "lumetra/encoder/aztec_coder.h"
#include "lumetra/output/expand_pixels.h"
#include "lumetra/output/rotate.h"
#include "tool_runner.h"
#include "tools/symbol_reader.h"

namespace lumetra::test {
namespace {

// Encodes the bytes into `count` symbols; a message id is set only for a set of several symbols.
ModuleMatrix Encoded(const std::string& bytes, int count) {
    TAztCoder coder;
    coder.SetData(bytes);
    coder.SetSymbolCount(count);
    if (count > 1) coder.SetMessageId("Q");
    EXPECT_EQ(coder.Encode(), ResultCode::kOk);
    return {coder.Width(), coder.Height(), coder.Matrix()};
}

tool::GreyImage ImageOf(const ModuleMatrix& matrix, int scale) {
    // Each module becomes a scale x scale block, so both sides are multiplied by the same scale
    // that ExpandPixels uses.
    return {matrix.width * scale, matrix.height * scale, ExpandPixels(matrix, scale)};
}

TEST(ImageReading, NetpbmAndBmpAsImageMagickWritesThem) {
    ScratchFolder scratch;
    const tool::GreyImage original = ImageOf(Encoded("image reading", 1), 2);
    // A binary PGM (P5) with maximum 255 and the pixels as raw bytes, the source that every
    // conversion starts from.
    std::ofstream(scratch.File("original.pgm"), std::ios::binary)
        << "P5\n"
        << original.width << ' ' << original.height << "\n255\n"
        << std::string(original.pixels.begin(), original.pixels.end());
    // Each '@' becomes the path of the converted file, and the prefix before it, such as "pbm:",
    // picks ImageMagick's output format; the list covers plain and raw PBM, PGM and PPM and
    // several BMP pixel types.
    const std::vector<std::vector<std::string>> conversions = {
        {"-compress", "none", "pbm:@"},   {"pbm:@"},
        {"-compress", "none", "pgm:@"},   {"pgm:@"},
        {"-compress", "none", "ppm:@"},   {"ppm:@"},
        {"-type", "bilevel", "bmp3:@"},   {"-type", "palette", "bmp3:@"},
        {"-type", "truecolor", "bmp3:@"}, {"-type", "truecolor", "-flip", "bmp:@"},
    };
    for (const auto& conversion : conversions) {
        std::vector<std::string> arguments = {scratch.File("original.pgm")};
        for (const std::string& argument : conversion) {
            const auto at = argument.find('@');
            arguments.push_back(at == std::string::npos
                                    ? argument
                                    : argument.substr(0, at) + scratch.File("converted"));
        }
        const std::string label = arguments.back();
        ASSERT_EQ(RunProgram(KV_CONVERT, arguments).exitCode, 0) << label;
        const auto image = tool::ParseImage(FileContent(scratch.File("converted")));
        ASSERT_TRUE(image) << label;
        // "-flip" mirrors the rows, so row y of the read image is compared with row height - 1 - y
        // of the original.
        const bool flipped = std::ranges::find(conversion, "-flip") != conversion.end();
        ASSERT_EQ(image->width, original.width) << label;
        ASSERT_EQ(image->height, original.height) << label;
        // Counts every differing pixel instead of stopping at the first, so a failure reports how
        // many pixels differ.
        int wrong = 0;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                wrong += image->At(x, y) != original.At(x, flipped ? image->height - 1 - y : y);
        EXPECT_EQ(wrong, 0) << label;
    }
    // Refused: a header with no pixel data behind it, a plain 2 x 2 image with only three of its
    // four samples, and a bare BMP signature.
    EXPECT_FALSE(tool::ParseImage("P5 100000 100000 255\n"));
    EXPECT_FALSE(tool::ParseImage("P2 2 2 255 0 0 0"));
    EXPECT_FALSE(tool::ParseImage("BM"));
}

// Sides whose product overflows 64 bits (each side up to 2^44 as read) once passed the pixel
// limit and made the reader index far outside the file.
TEST(ImageParsing, SidesWhoseProductOverflowsAreRefused) {
    for (const std::string header :
         {"P5 4294967297 4294967295 255\n", "P6 68719476737 268435456 65535\n",
          "P4 17592186044415 17592186044415\n", "P2 4294967297 4294967295 255 0 0 0\n"}) {
        // Both the parser and the command line are checked; the command line must answer with exit
        // code 25 and the same text it gives for a file that is not an image.
        EXPECT_FALSE(tool::ParseImage(header + std::string(64, '\0'))) << header;
        ScratchFolder scratch;
        WriteFile(scratch.File("crafted.pgm"), header + std::string(64, '\0'));
        const ToolRun run = RunLumetra({"decode", scratch.File("crafted.pgm")});
        EXPECT_EQ(run.exitCode, 25) << header << run.err;
        EXPECT_NE(run.err.find("not an image or PDF"), std::string::npos) << run.err;
    }
}

// Symbols in the set, pixels per module, and whether the matrix is turned with Rotate before it is
// drawn.
struct Layout {
    int count;
    int scale;
    bool rotate;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.count << " symbols, scale " << layout.scale << (layout.rotate ? ", turned" : "");
}

class SymbolSets : public testing::TestWithParam<Layout> {};

TEST_P(SymbolSets, ReadInSequenceOrder) {
    const Layout& layout = GetParam();
    // The same bytes are used for every layout; ReadSymbols must return them whole and in their
    // original order, with result 0.
    const std::string bytes = "symbols side by side, " + std::string(120, 'x') + " and the end";
    const ModuleMatrix matrix = Encoded(bytes, layout.count);
    const tool::SymbolBytes read =
        tool::ReadSymbols(ImageOf(layout.rotate ? Rotate(matrix) : matrix, layout.scale));
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.bytes, bytes);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SymbolSets,
                         testing::Values(Layout{1, 1, false}, Layout{2, 1, false},
                                         Layout{3, 2, true}, Layout{4, 3, false},
                                         Layout{5, 1, true}));

// zxing-cpp 1.4 drops a GS byte that opens a symbol, taking it for FNC1.
TEST(SymbolSets, LeadingGroupSeparatorSurvives) {
    // A GS byte (0x1D) as the very first byte of the symbol's data.
    const std::string bytes = "\x1DKVT and more";
    const tool::SymbolBytes read = tool::ReadSymbols(ImageOf(Encoded(bytes, 1), 2));
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.bytes, bytes);
}

} // namespace
} // namespace lumetra::test
