// Every encoding export besides Lumx_EnCode_StrA (encode_str_fuzz) with fuzzed parameters and
// buffers: each answers with one of its documented codes, writes only within the buffers it was
// given, and leaves a file exactly when it reports success.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "lumetra/api/lumetra.h"

namespace {

// Every code the exports document.
bool Documented(int32_t result) {
    // The set of result codes the exports may return; any other value, negative ones included,
    // fails Documented.
    constexpr std::array<int32_t, 11> kCodes = {0, 10, 13, 15, 16, 25, 26, 27, 28, 30, 36};
    for (const int32_t code : kCodes)
        if (code == result) return true;
    return false;
}

// A failed property traps at once, so the fuzzer keeps the input that caused it.
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// One path stem per process, so parallel fuzzing processes never share files; /dev/shm is used
// when it is writable.
std::string FileBase() {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/exports_fuzz_" + std::to_string(getpid());
}

bool Exists(const std::string& name) {
    return access(name.c_str(), F_OK) == 0;
}

// Each byte becomes one UTF-16 unit unchanged, which is exact only for ASCII text such as the
// paths built here.
std::u16string Ascii16(const std::string& text) {
    return {text.begin(), text.end()};
}

// Reads the parameters from the front of the input.
class Parameters {
public:
    Parameters(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int32_t Next() {
        int32_t value = 0;
        // The first byte is the most significant: bytes 01 02 03 04 give 0x01020304. Past the end
        // of input each missing byte reads as 0, so a short input still yields values.
        for (int i = 0; i < 4; ++i) value = value << 8 | (at_ < size_ ? data_[at_++] : 0);
        return value;
    }
    // Values around a range, so that both ends and a little beyond are reached; now and then any
    // value at all.
    int32_t Near(int32_t low, int32_t high) {
        // A leading 0xFF byte is consumed as an escape, and the next four bytes give a value with
        // no range at all.
        if (at_ < size_ && data_[at_] == 0xFF) {
            ++at_;
            return Next();
        }
        // The span covers low-2 through high+2; for Near(0, 8) the span is 13 and results run from
        // -2 to 10. Taking the unsigned value modulo the span keeps the offset non-negative.
        const int64_t span = int64_t{high} - low + 5;
        return int32_t(low - 2 + (uint32_t(Next()) % span));
    }
    // As Near, but never above high: for the size of a buffer the caller really has.
    int32_t AtMost(int32_t low, int32_t high) { return std::min(Near(low, high), high); }
    // The leftover input becomes the message; callers pass it through c_str(), so the text they
    // see ends at the first NUL byte.
    std::string Rest() const { return {reinterpret_cast<const char*>(data_) + at_, size_ - at_}; }

private:
    const uint8_t* data_;
    size_t size_;
    // Position of the next unread byte; every read checks it against size_ first, so it never
    // passes the end.
    size_t at_ = 0;
};

void TextExports(Parameters& p) {
    // bufSize can also be -2 or -1. Each vector gets 16 extra slots filled with 0x55, so any write
    // past bufSize shows up in the loops below.
    const int32_t bufSize = p.AtMost(0, 300);
    std::vector<char> narrow(std::max(bufSize, 0) + 16, '\x55');
    std::vector<char16_t> wide(std::max(bufSize, 0) + 16, u'\x55');
    int32_t length = -7;
    const int32_t code = p.Next();
    Check(Documented(Lumx_GetVersion(bufSize, narrow.data(), &length)));
    Check(Documented(Lumx_GetErrorStringA(code, bufSize, narrow.data(), &length)));
    // The wide variant is called with no length pointer, which exercises that path.
    Check(Documented(Lumx_GetErrorStringW(code, bufSize, wide.data(), nullptr)));
    // Nothing beyond bufSize is touched.
    for (size_t i = std::max(bufSize, 0); i < narrow.size(); ++i) Check(narrow[i] == '\x55');
    for (size_t i = std::max(bufSize, 0); i < wide.size(); ++i) Check(wide[i] == u'\x55');
}

void FileExports(Parameters& p, const std::string& base) {
    constexpr std::array<const char*, 6> kExtensions = {".tif", ".gif", ".bmp",
                                                        ".emf", ".wmf", ".png"};
    // Variant 0 encodes the message string directly. Variants 1 and 2 first write the message to a
    // .txt file and encode from it through the narrow or wide file export; 3 goes the same way as
    // 2.
    const int32_t variant = p.Next() & 3;
    const std::string out = base + kExtensions[uint32_t(p.Next()) % kExtensions.size()];
    const int32_t sizeMode = p.Near(0, 300);
    const int32_t symbols = p.Near(0, 26);
    const int32_t moduleSize = p.Near(0, 8);
    const int32_t rotate = p.Next();
    const std::string message = p.Rest();
    const std::string in = base + ".txt";
    int32_t result = 0;
    if (variant == 0) {
        result = Lumx_EnCode_StrW(message.c_str(), Ascii16(out).c_str(), sizeMode, symbols,
                                  moduleSize, rotate);
    } else {
        // If the input file cannot be created, the export is still called, now with a file that
        // may be missing.
        if (FILE* file = std::fopen(in.c_str(), "wb")) {
            std::fwrite(message.data(), 1, message.size(), file);
            std::fclose(file);
        }
        result = variant == 1 ? Lumx_EnCode_FileA(in.c_str(), out.c_str(), sizeMode, symbols,
                                                  moduleSize, rotate)
                              : Lumx_EnCode_FileW(Ascii16(in).c_str(), Ascii16(out).c_str(),
                                                  sizeMode, symbols, moduleSize, rotate);
        unlink(in.c_str());
    }
    Check(Documented(result));
    // Success and an existing output file must go together: a file after a failure, or no file
    // after a success, traps. The previous run's output was unlinked, so any file here is new.
    Check(Exists(out) == (result == 0));
    // Removed so the next input starts with no file at this shared path.
    unlink(out.c_str());
}

void PictureExport(Parameters& p) {
    const int32_t sizeMode = p.Near(0, 300);
    const int32_t symbols = p.Near(0, 26);
    const int32_t moduleSize = p.Near(0, 8);
    const int32_t rotate = p.Next();
    // A non-null dummy pointer, so an export that fails without setting picture to null is caught
    // by the check below.
    LumxPicture* picture = reinterpret_cast<LumxPicture*>(1);
    const int32_t result =
        Lumx_EnCode_IPictureDisp(p.Rest().c_str(), &picture, sizeMode, symbols, moduleSize, rotate);
    Check(Documented(result));
    Check((result == 0) == (picture != nullptr));
    if (!picture) return;
    // Stride times height is computed in 64 bits. Every byte is then read, and the volatile sum
    // keeps those reads from being optimised away, so a sanitizer flags a buffer that is shorter
    // than reported.
    const int64_t bytes = int64_t{Lumx_PictureStride(picture)} * Lumx_PictureHeight(picture);
    const uint8_t* bits = Lumx_PictureBits(picture);
    volatile uint8_t sum = 0;
    for (int64_t i = 0; i < bytes; ++i) sum = sum + bits[i];
    Check(Lumx_PictureRelease(picture) == 0);
}

void PrintExports(Parameters& p) {
    // Value 0 exercises PrintCode and DelCode, 1 exercises PrintSize, and 2 and 3 exercise
    // PrintSizeEx.
    const int32_t which = p.Next() & 3;
    const int32_t capacity = p.AtMost(0, 1 << 16);
    // The 16 guard bytes past capacity must still hold 0x55 after the call.
    std::vector<uint8_t> pixels(std::max(capacity, 0) + 16, 0x55);
    LumxRaster raster{pixels.data(), capacity, -1, -1};
    if (which == 0) {
        // Zero-filled so an empty first character means no path was written.
        std::array<char, 300> path{};
        const int32_t resultSize = p.AtMost(0, int32_t(path.size()));
        const uint8_t count = uint8_t(p.Next());
        PrintCode(path.data(), resultSize, p.Rest().c_str(), &count);
        // A reported path must fit within resultSize with its terminator and name an existing
        // file, which DelCode must then remove.
        if (path[0] != '\0') {
            Check(std::strlen(path.data()) < size_t(resultSize));
            Check(Exists(path.data()));
            Check(DelCode(path.data()) == 0);
            Check(!Exists(path.data()));
        }
        return;
    }
    int32_t result = 0;
    if (which == 1) {
        const int32_t maxSize = p.Near(0, 400);
        const int32_t moduleSize = p.Near(0, 6);
        result = PrintSize(&raster, p.Rest().c_str(), maxSize, moduleSize, nullptr);
    } else {
        const int32_t firstLayers = p.Near(0, 32);
        const int32_t moreLayers = p.Near(0, 32);
        const int32_t firstCount = p.Near(0, 26);
        const int32_t moreCount = p.Near(0, 26);
        int32_t size[2] = {};
        int32_t count = 0;
        result = PrintSizeEx(&raster, p.Rest().c_str(), firstLayers, moreLayers, firstCount,
                             moreCount, size, &count, nullptr);
    }
    Check(Documented(result));
    // On success the raster's width times height, computed in 64 bits, must fit the capacity it
    // was given.
    if (result == 0) Check(int64_t{raster.width} * raster.height <= capacity);
    for (size_t i = std::max(capacity, 0); i < pixels.size(); ++i) Check(pixels[i] == 0x55);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no selector byte and is skipped.
    if (size < 1) return 0;
    // Built once per process, so every input reuses the same path stem.
    static const std::string base = FileBase();
    Parameters p(data + 1, size - 1);
    // The first byte picks the group of exports; the remaining bytes feed Parameters.
    switch (data[0] % 4) {
    case 0:
        TextExports(p);
        break;
    case 1:
        FileExports(p, base);
        break;
    case 2:
        PictureExport(p);
        break;
    default:
        PrintExports(p);
        break;
    }
    return 0;
}
