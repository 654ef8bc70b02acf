/*
 * Helpers for the API tests. A scratch folder removes itself with its content. File contents are
 * read as bytes. A 1-bit picture is unpacked into a grey image. A symbol image is read back into
 * the message lines it carries.
 */
#include "api_test_support.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

#include "lumetra/message/prepared_decoder.h"
#include "statement_messages.h"
#include "tools/symbol_reader.h"

namespace lumetra::test {

ScratchFolder::ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "lumetra_api_XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place inside name's buffer, so name holds the created path; a
    // null return throws.
    path_ = mkdtemp(name.data()) ? name : throw std::runtime_error("no scratch folder");
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

size_t ScratchFolder::Count() const {
    // Counts only entries directly in the folder, not those in subfolders.
    return std::distance(std::filesystem::directory_iterator(path_),
                         std::filesystem::directory_iterator());
}

std::string FileContent(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> ReadBackLines(const tool::GreyImage& image) {
    const tool::SymbolBytes read = tool::ReadSymbols(image);
    // Any nonzero reader result becomes one line holding the code, so a comparison against the
    // expected lines fails visibly.
    if (read.result != 0) return {"read failed: " + std::to_string(read.result)};
    const DecodedMessage decoded = DecodePrepared(read.bytes);
    if (decoded.status != ResultCode::kOk)
        return {"read failed: " + std::to_string(ToInt(decoded.status))};
    return LinesOf(decoded.message);
}

tool::GreyImage ImageOf(const LumxPicture* picture) {
    tool::GreyImage image{Lumx_PictureWidth(picture), Lumx_PictureHeight(picture), {}};
    const uint8_t* bits = Lumx_PictureBits(picture);
    const int stride = Lumx_PictureStride(picture);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels.push_back((bits[y * stride + x / 8] >> (7 - x % 8)) & 1 ? 255 : 0);
    return image;
}

} // namespace lumetra::test
