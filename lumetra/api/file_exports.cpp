// The exports that write a symbol to an image file.
#include "lumetra/api/lumetra.h"

#include "lumetra/api/encode_symbol.h"
#include "lumetra/api/file_access.h"
#include "lumetra/api/file_names.h"
#include "lumetra/api/guarded.h"
#include "lumetra/output/image_writers.h"
#include "system_exports.h"

#include <array>
#include <optional>
#include <string>

namespace lumetra {
namespace {

using ImageWriter = bool (*)(const ModuleMatrix&, int, const std::string&) noexcept;

// The extension is upper case with its dot, as UpperExtension returns it, so a lookup matches a
// name in any case.
struct WriterByExtension {
    std::string_view extension;
    ImageWriter writer;
};

constexpr std::array<WriterByExtension, 6> kWriters = {{
    {".TIF", WriteTiff},
    {".TIFF", WriteTiff},
    {".GIF", WriteGif},
    {".BMP", WriteBmp},
    {".EMF", WriteEmf},
    {".WMF", WriteWmf},
}};

// A linear search of the table; no extension or an unlisted one gives null: "code.png" becomes
// ".PNG", which no entry has.
ImageWriter WriterFor(const std::string& fileName) {
    const std::string extension = UpperExtension(fileName);
    for (const WriterByExtension& entry : kWriters)
        if (entry.extension == extension) return entry.writer;
    return nullptr;
}

// The four numeric parameters of the exports, in the order they take them; rotate counts only as
// zero or nonzero.
struct ImageOptions {
    int32_t sizeMode;
    int32_t symbolCount;
    int32_t moduleSize;
    int32_t rotate;
};

// The message is encoded before the writer is looked up, so an unknown extension gives 25 only
// after encoding succeeded, and an encoding failure wins over it. A writer that fails also gives
// 25.
int32_t EncodeAndWrite(std::string_view message, const std::string& outFile,
                       const ImageOptions& options) {
    const EncodedSymbol symbol =
        EncodeSymbol(message, options.sizeMode, options.symbolCount, options.rotate != 0);
    if (symbol.result != ResultCode::kOk) return ToInt(symbol.result);
    const ImageWriter writer = WriterFor(outFile);
    if (!writer || !writer(symbol.matrix, options.moduleSize, outFile)) return LUMX_BAD_PARAMETERS;
    return LUMX_OK;
}

// The output name is checked first: no name, a name that did not convert or a place that cannot be
// written gives 36 before the message is read; a null message goes on as empty text.
int32_t EncodeText(const char* message, const std::optional<std::string>& outFile,
                   const ImageOptions& options) {
    if (!outFile || !CanWriteTo(*outFile)) return LUMX_IO_ERROR;
    return EncodeAndWrite(MessageText(message), *outFile, options);
}

// Checks run in order: output name, its writability, input name; then at most kMaxMessageFileBytes
// are read, a larger file giving 28, and a missing, empty or unreadable one 36.
int32_t EncodeFile(const std::optional<std::string>& inFile,
                   const std::optional<std::string>& outFile, const ImageOptions& options) {
    using Status = platform::FileContent::Status;
    if (!outFile || !CanWriteTo(*outFile) || !inFile) return LUMX_IO_ERROR;
    const platform::FileContent content = platform::ReadFileUpTo(*inFile, kMaxMessageFileBytes);
    if (content.status == Status::kTooLarge) return LUMX_TOO_MUCH_DATA;
    if (content.status != Status::kOk || content.bytes.empty()) return LUMX_IO_ERROR;
    return EncodeAndWrite(content.bytes, *outFile, options);
}

} // namespace
} // namespace lumetra

using namespace lumetra;

extern "C" {

int32_t LUMX_API Lumx_EnCode_StrW(const char* message, const LumxWideChar* outFile,
                                  int32_t sizeMode, int32_t symbolCount, int32_t moduleSize,
                                  int32_t rotate) {
    return Guarded([&]() -> int32_t {
        // A null or unconvertible wide name arrives as nothing and ends in 36.
        return EncodeText(message, NameFromWide(outFile),
                          {sizeMode, symbolCount, moduleSize, rotate});
    });
}

// Lumx_EnCode_Str is this same export under a second name, as lumetra.h lists it.
LUMX_SECOND_NAME("Lumx_EnCode_StrW",
                 int32_t Lumx_EnCode_Str(const char* message, const LumxWideChar* outFile,
                                         int32_t sizeMode, int32_t symbolCount, int32_t moduleSize,
                                         int32_t rotate))

int32_t LUMX_API Lumx_EnCode_StrA(const char* message, const char* outFile, int32_t sizeMode,
                                  int32_t symbolCount, int32_t moduleSize, int32_t rotate) {
    return Guarded([&]() -> int32_t {
        return EncodeText(message, NameFromAnsi(outFile),
                          {sizeMode, symbolCount, moduleSize, rotate});
    });
}

int32_t LUMX_API Lumx_EnCode_FileW(const LumxWideChar* inFile, const LumxWideChar* outFile,
                                   int32_t sizeMode, int32_t symbolCount, int32_t moduleSize,
                                   int32_t rotate) {
    return Guarded([&]() -> int32_t {
        return EncodeFile(NameFromWide(inFile), NameFromWide(outFile),
                          {sizeMode, symbolCount, moduleSize, rotate});
    });
}

LUMX_SECOND_NAME("Lumx_EnCode_FileW",
                 int32_t Lumx_EnCode_File(const LumxWideChar* inFile, const LumxWideChar* outFile,
                                          int32_t sizeMode, int32_t symbolCount, int32_t moduleSize,
                                          int32_t rotate))

int32_t LUMX_API Lumx_EnCode_FileA(const char* inFile, const char* outFile, int32_t sizeMode,
                                   int32_t symbolCount, int32_t moduleSize, int32_t rotate) {
    // The A variants take both names in the ANSI code page.
    return Guarded([&]() -> int32_t {
        return EncodeFile(NameFromAnsi(inFile), NameFromAnsi(outFile),
                          {sizeMode, symbolCount, moduleSize, rotate});
    });
}
}
