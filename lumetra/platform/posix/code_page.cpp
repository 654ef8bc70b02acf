/*
 * Converts byte strings between character encodings through iconv. Recode feeds the whole input to
 * one converter, collecting output 1024 bytes at a time, and ends with a flush call that emits any
 * closing state. kUtf16 names UTF-16 in the host's byte order, and Utf16Bytes views a
 * null-terminated char16_t string as raw bytes for Recode.
 */
#include "lumetra/api/code_page.h"

#include <bit>
#include <cerrno>
#include <iconv.h>

namespace lumetra {

const char* const kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

std::optional<std::string> Recode(std::string_view text, const char* from, const char* to) {
    const iconv_t converter = iconv_open(to, from);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string result;
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char chunk[1024];
    bool ok = true;
    while (ok) {
        char* out = chunk;
        size_t outLeft = sizeof chunk;
        // A null input flushes the converter's state once all input is taken.
        const size_t done = inLeft > 0 ? iconv(converter, &in, &inLeft, &out, &outLeft)
                                       : iconv(converter, nullptr, nullptr, &out, &outLeft);
        result.append(chunk, out);
        if (done != static_cast<size_t>(-1)) {
            // The loop ends only after a call with no input left produced nothing, meaning the
            // flush has emptied the converter. E2BIG only means this chunk filled up, so the loop
            // goes round with a fresh chunk.
            if (inLeft == 0 && out == chunk) break;
        } else if (errno != E2BIG) {
            ok = false;
        }
    }
    iconv_close(converter);
    if (!ok) return std::nullopt;
    return result;
}

std::string_view Utf16Bytes(const char16_t* text) {
    if (!text) return {};
    // The length counts char16_t units up to the terminator, at two bytes each.
    return {reinterpret_cast<const char*>(text), std::char_traits<char16_t>::length(text) * 2};
}

} // namespace lumetra
