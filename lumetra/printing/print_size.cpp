// The exports that paint the smallest fitting symbol arrangement for a caller.
#include "lumetra/api/lumetra.h"

#include <algorithm>
#include <cstdint>

#include "lumetra/api/encode_symbol.h"
#include "lumetra/api/guarded.h"
#include "lumetra/encoder/aztec_coder.h"
#include "lumetra/message/prepare_message.h"
#include "lumetra/message/registered_documents.h"
#include "lumetra/platform/platform.h"
#include "lumetra/printing/paint_target.h"
#include "lumetra/printing/print_size_search.h"

namespace lumetra {
namespace {

// PrintSizeEx requires firstLayers and firstCount to lie within these bounds, and clamps first
// plus more to them.
constexpr int32_t kMaxLayers = 32;
constexpr int32_t kMaxSymbols = 26;
// PrintSize tries one symbol and up to seven more.
constexpr int32_t kPrintSizeMoreSymbols = 7;

struct Request {
    LumxPaintTarget target;
    const char* message;
    const LumxHostChar* traceFolder;
};

// Prepares the message, searches within the limits and paints the result at `scale`; `count`
// and `size` receive what PrintSizeEx reports.
int32_t SearchAndPaint(const Request& request, SearchLimits limits, int scale, int32_t* count,
                       int32_t* size) {
    const PreparedMessage fields = PrepareMessage(MessageText(request.message), true);
    if (fields.result != ResultCode::kOk) return LUMX_NO_DATA;
    // The message is checked before the target, so a bad message reports LUMX_NO_DATA even when
    // there is no target.
    if (!request.target) return LUMX_BAD_PARAMETERS;

    // A prepared message always names a registered type.
    const TDocManager& types = DocumentTypes();
    const char mode = types.entries()[static_cast<size_t>(types.IndexOf(fields.id))].mode;
    const SearchResult found =
        SearchPrintSize(fields.bytes, fields.id, mode, limits,
                        platform::NameFromHost(request.traceFolder).value_or(std::string()));
    // The symbol count is reported even when the search fails.
    if (count) *count = found.count;
    if (found.result != ResultCode::kOk) return ToInt(found.result);
    // The caller's size array needs two entries, which receive the matrix's width and height only
    // on success.
    if (size) {
        size[0] = found.matrix.width;
        size[1] = found.matrix.height;
    }
    return Paint(request.target, found.matrix, scale);
}

} // namespace
} // namespace lumetra

using namespace lumetra;

extern "C" {

int32_t LUMX_API PrintSize(LumxPaintTarget target, const char* message, int32_t maxSize,
                           int32_t moduleSize, const LumxHostChar* traceFolder) {
    // Cleared before anything can fail, so every early return leaves an empty target.
    ClearTarget(target);
    return Guarded([&]() -> int32_t {
        if (MessageText(message).empty()) return LUMX_NO_DATA;
        if (moduleSize < 1) return LUMX_BAD_PARAMETERS;
        // moduleSize is both the paint scale and the divisor of maxSize, so the layer limit comes
        // from the size in modules. For example, maxSize 300 with moduleSize 4 asks
        // LayersForSize(75). The search spans 1 to 8 symbols.
        const SearchLimits limits{1, TAztCoder::LayersForSize(maxSize / moduleSize), 1,
                                  1 + kPrintSizeMoreSymbols};
        return SearchAndPaint({target, message, traceFolder}, limits, moduleSize, nullptr, nullptr);
    });
}

int32_t LUMX_API PrintSizeEx(LumxPaintTarget target, const char* message, int32_t firstLayers,
                             int32_t moreLayers, int32_t firstCount, int32_t moreCount,
                             int32_t* size, int32_t* count, const LumxHostChar* traceFolder) {
    ClearTarget(target);
    // Outputs are zeroed before the guarded work, so any failure reports 0 count and 0 size.
    if (count) *count = 0;
    if (size) size[0] = size[1] = 0;
    return Guarded([&]() -> int32_t {
        if (MessageText(message).empty()) return LUMX_NO_DATA;
        if (firstLayers < 1 || firstLayers > kMaxLayers || moreLayers < 0 || firstCount < 1 ||
            firstCount > kMaxSymbols || moreCount < 0)
            return LUMX_BAD_PARAMETERS;
        // Each first value is the starting point, and first plus more is summed in 64 bits so huge
        // values cannot overflow before clamping. For example, firstLayers 30 with moreLayers 10
        // gives 30 to 32.
        const SearchLimits limits{
            firstLayers,
            static_cast<int32_t>(std::min<int64_t>(int64_t{firstLayers} + moreLayers, kMaxLayers)),
            firstCount,
            static_cast<int32_t>(std::min<int64_t>(int64_t{firstCount} + moreCount, kMaxSymbols))};
        // PrintSizeEx paints one pixel per module and reports the count and size.
        return SearchAndPaint({target, message, traceFolder}, limits, 1, count, size);
    });
}
}
