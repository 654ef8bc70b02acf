// The lumetra command line: help, its exit codes and texts, and the ways a message gets in.
#include <gtest/gtest.h>

#include "api_test_support.h"
#include "lumetra/api/code_page.h"
#include "lumetra/message/prepare_message.h"
#include "statement_messages.h"
#include "tool_runner.h"

namespace lumetra::test {
namespace {

std::string Utf8(const std::string& cp1251) {
    // Decoded text comes out in Windows-1251 unless another encoding is asked for; this recodes it
    // to UTF-8 so it can be compared with the UTF-8 literals here.
    return Recode(cp1251, kWindows1251, kUtf8).value();
}

TEST(ToolHelp, EveryCommandDescribesItself) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"encode", "--help"}, {"decode", "-h"}}) {
        // Each form of help must print its usage on standard output and exit with 0.
        const ToolRun run = RunLumetra(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: lumetra")) << run.out;
    }
    // Neither an empty command line nor an unknown command is accepted; both give exit code 25.
    EXPECT_EQ(RunLumetra({}).exitCode, 25);
    EXPECT_EQ(RunLumetra({"print"}).exitCode, 25);
}

struct Failure {
    std::vector<std::string> arguments; // "@" stands for the scratch folder
    std::string input;
    int exitCode;
    std::string text; // part of the standard error
};

TEST(ToolFailures, ExitWithTheResultCodeAndSayWhy) {
    ScratchFolder scratch;
    // File("") yields the folder's path ending in a separator, so file names can be appended to it
    // directly.
    const std::string folder = scratch.File("");
    WriteFile(folder + "not_an_image.txt", "Ostrel13");
    // A valid 40 x 40 all-white image that is readable but holds no code; decoding it must give
    // exit code 12.
    WriteFile(folder + "blank.pgm", "P5 40 40 255\n" + std::string(1600, '\xFF'));
    WriteFile(folder + "garbage.bin", "not prepared bytes");
    std::string damaged = PrepareMessage(ExampleStatement(), false).bytes;
    // Flips the lowest bit of the last byte of correctly prepared bytes; the list below expects
    // exit code 29 for this case, against 16 for bytes that were never prepared.
    damaged.back() ^= 1;
    WriteFile(folder + "damaged.bin", damaged);

    // Each case gives the arguments, the standard input, the expected exit code and a piece of
    // standard error; some of these texts are in Russian, as the program prints them.
    const std::vector<Failure> failures = {
        {{"encode", "-o", "@s.bmp", "Ostrel99"}, "", 15, "Тип документа не поддерживается"},
        {{"encode", "-o", "@s.png", "Ostrel13"}, "", 25, "Некорректные параметры"},
        {{"encode", "-o", "@s.png", "-n", "2", "Ostrel13"}, "", 25, "extension of"},
        {{"encode", "-o", "@s.Gif", "-n", "26", "Ostrel13"}, "", 25, "too many symbols"},
        {{"encode", "-o", "@missing/s.bmp", "Ostrel13"}, "", 36, "Ошибка Ввода/Вывода"},
        {{"encode", "-o", "@s.bmp", "-s", "100", "Ostrel13"}, "", 28, "Слишком много данных"},
        {{"encode", "-o", "@s.bmp"}, "", 27, "Недопустимый буфер данных"},
        {{"encode", "-o", "@s.bmp", "-i", "@missing.txt"}, "", 36, "missing.txt"},
        {{"encode", "-o", "@s.bmp", "--utf8", "Ostrel13\nD=\xE2\x82\xAC\xF0\x9F\x98\x80"},
         "",
         25,
         "Windows-1251"},
        {{"encode", "Ostrel13"}, "", 25, "no output file"},
        {{"encode", "-o", "@s.bmp", "-s", "many", "Ostrel13"}, "", 25, "--size-mode"},
        {{"encode", "-o", "@s.bmp", "--colour", "Ostrel13"}, "", 25, "unknown option"},
        {{"decode"}, "", 25, "no file"},
        {{"decode", "@missing.pgm"}, "", 36, "Ошибка Ввода/Вывода"},
        {{"decode", "@not_an_image.txt"}, "", 25, "not an image or PDF"},
        {{"decode", "@blank.pgm"}, "", 12, "Данные не прочитаны сканером"},
        {{"decode", "--prepared", "@garbage.bin"}, "", 16, "Формат данных документа"},
        {{"decode", "--prepared", "@damaged.bin"}, "", 29, "Ошибка контрольной суммы данных"},
    };
    for (const Failure& failure : failures) {
        std::vector<std::string> arguments = failure.arguments;
        for (std::string& argument : arguments)
            if (argument.starts_with('@')) argument = folder + argument.substr(1);
        const ToolRun run = RunLumetra(arguments, failure.input);
        EXPECT_EQ(run.exitCode, failure.exitCode) << arguments.back() << ": " << run.err;
        EXPECT_NE(run.err.find(failure.text), std::string::npos) << run.err;
        // The four files written above must still be the only ones in the folder, so no failed
        // command may leave an output image behind.
        EXPECT_EQ(scratch.Count(), 4u) << "no image left after " << arguments.back();
    }
}

TEST(ToolRoundTrip, Utf8FromStandardInputWithLineFeedsOnly) {
    ScratchFolder scratch;
    const std::string message = "Ostrel13\nA=77\nD=ООО «Ромашка»\nE=Иванов И.И.\n";
    // The message arrives on standard input as UTF-8 with bare line feeds; decoding with -u must
    // give back the same text byte for byte.
    const ToolRun encoded = RunLumetra(
        {"encode", "--utf8", "-o", scratch.File("s.gif"), "-m", "3", "-r", "-n", "2"}, message);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    // ImageMagick turns the GIF into PBM first, so the decoder reads a file that the encoder did
    // not write.
    ASSERT_EQ(RunProgram(KV_CONVERT, {scratch.File("s.gif"), scratch.File("s.pbm")}).exitCode, 0);
    const ToolRun decoded = RunLumetra({"decode", "-u", scratch.File("s.pbm")});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(decoded.out, "Ostrel13\nA=77\nD=ООО «Ромашка»\nE=Иванов И.И.\n");
}

TEST(ToolRoundTrip, MessageFileAndPreparedBytes) {
    ScratchFolder scratch;
    WriteFile(scratch.File("message.txt"), ExampleStatement());
    const ToolRun encoded =
        RunLumetra({"encode", "-i", scratch.File("message.txt"), "-o", scratch.File("s.wmf")});
    // Only the exit code is checked for the WMF output.
    EXPECT_EQ(encoded.exitCode, 0) << encoded.err;

    WriteFile(scratch.File("prepared.bin"), PrepareMessage(ExampleStatement(), false).bytes);
    // --prepared takes the bytes that PrepareMessage produces instead of an image.
    const ToolRun decoded = RunLumetra({"decode", "--prepared", scratch.File("prepared.bin")});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(LinesOf(decoded.out), ExpectedLines(ExampleStatement()));
    // Element 4 of the decoded lines is the D field, which matches only after recoding to UTF-8.
    EXPECT_EQ(Utf8(LinesOf(decoded.out).at(4)), "D=ООО Пример");
}

TEST(ToolRoundTrip, MissingSymbolOfASetIs17) {
    ScratchFolder scratch;
    const ToolRun encoded =
        RunLumetra({"encode", "-o", scratch.File("s.bmp"), "-n", "3"}, ExampleStatement());
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    const ToolRun whole = RunLumetra({"decode", scratch.File("s.bmp")});
    EXPECT_EQ(whole.exitCode, 0) << whole.err;

    const auto image = tool::ParseImage(FileContent(scratch.File("s.bmp")));
    ASSERT_TRUE(image);
    // The encoder lays the symbols side by side at the image's height, so a square with that side
    // at the left edge holds only the first of the three symbols.
    const std::string side = std::to_string(image->height);
    ASSERT_EQ(RunProgram(KV_CONVERT, {scratch.File("s.bmp"), "-crop", side + "x" + side + "+0+0",
                                      "+repage", scratch.File("first.pgm")})
                  .exitCode,
              0);
    const ToolRun part = RunLumetra({"decode", scratch.File("first.pgm")});
    // Reading one symbol of a three-symbol set must give exit code 17 rather than a partial
    // message.
    EXPECT_EQ(part.exitCode, 17);
    EXPECT_NE(part.err.find("Данные в штрих-коде были усечены"), std::string::npos) << part.err;
}

// The worked example over 13 to 26 symbols: 19 x 19 each, the size an even share of its bits
// needs (one size larger before), and the symbols read back to the statement.
TEST(ToolRoundTrip, ExampleOverManySymbolsKeepsTheSmallSize) {
    ScratchFolder scratch;
    for (int count = 13; count <= 26; ++count) {
        const std::string image = scratch.File("s" + std::to_string(count) + ".bmp");
        const ToolRun encoded =
            RunLumetra({"encode", "-o", image, "-n", std::to_string(count)}, ExampleStatement());
        ASSERT_EQ(encoded.exitCode, 0) << count << encoded.err;
        const ToolRun size = RunProgram(KV_CONVERT, {image, "-format", "%wx%h", "info:"});
        // Each symbol is 19 x 19 with one blank pixel between neighbours, so 13 symbols give an
        // image of 13 * 20 - 1 = 259 by 19.
        EXPECT_EQ(size.out, std::to_string(count * 20 - 1) + "x19") << count;
        const ToolRun decoded = RunLumetra({"decode", image});
        ASSERT_EQ(decoded.exitCode, 0) << count << decoded.err;
        // Every symbol count must decode back to the statement's lines unchanged.
        EXPECT_EQ(LinesOf(decoded.out), ExpectedLines(ExampleStatement())) << count;
    }
}

// The worked example over 21 symbols where one symbol's data holds a GS byte after its first
// byte, which zxing-cpp 1.4 drops as an FNC1: the CRC-32 puts it back.
TEST(ToolRoundTrip, GroupSeparatorDroppedByTheReaderIsPutBack) {
    // The image is a fixed file from the test data, because the GS byte must fall at a particular
    // place in a particular symbol.
    const ToolRun decoded = RunLumetra({"decode", KV_TOOL_TEST_DATA "/gs_inside_a_symbol.bmp"});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(LinesOf(decoded.out), ExpectedLines(ExampleStatement()));
}

} // namespace
} // namespace lumetra::test
