/*
 * Codes field text into a message, then finds the smallest symbol arrangement the coder says will
 * hold it, and encodes. The codec takes the text, identifier and mode; its output goes to an
 * optional trace file and then to the coder. The loop grows the layer count first. When the layers
 * are used up, it adds a symbol and starts again from the first layer count. It stops once the
 * coder's fit estimate exceeds the coded bits.
 */
#include "lumetra/printing/print_size_search.h"

#include "lumetra/encoder/aztec_coder.h"
#include "lumetra/message/message_codec.h"
#include "lumetra/output/random_number.h"
#include "lumetra/output/unique_name.h"
#include "lumetra/output/whole_file.h"
#include "lumetra/platform/platform.h"

namespace lumetra {
namespace {

// The size mode is this value plus the layer count, so 3 layers gives size mode 203.
constexpr int32_t kFullRangeModes = 200;
constexpr int32_t kSearchCorrectionPercent = 23;

void WriteTrace(const std::string& traceFolder, const std::string& bytes) {
    if (traceFolder.empty()) return;
    std::string folder = traceFolder;
    // A trailing separator is dropped, but a one-character root path is kept whole.
    if (folder.size() > 1 && platform::IsPathSeparator(folder.back())) folder.pop_back();
    if (!platform::IsFolder(folder)) return;
    TDataStream data;
    data.Write(bytes);
    WriteWholeFile(UniqueName(folder, ".tmp"), data);
}

} // namespace

SearchResult SearchPrintSize(std::string_view fieldText, TDocIdClass id, char mode,
                             SearchLimits limits, const std::string& traceFolder) {
    TMessageCodec codec;
    codec.SetInput(fieldText);
    codec.SetIdentifier(id);
    // A refused mode or a failed run returns kUnknownError with count 0 and no matrix, and writes
    // no trace file.
    if (!codec.SetMode(mode) || !codec.Run()) return {ResultCode::kUnknownError, 0, {}};
    WriteTrace(traceFolder, codec.Output());

    TAztCoder coder;
    int32_t layers = limits.firstLayers;
    int32_t count = limits.firstCount;
    coder.SetSizeMode(kFullRangeModes + layers);
    coder.SetSymbolCount(count);
    // The ID only has to tell this message's symbols from another's.
    if (count > 1) coder.SetMessageId(std::string(1, char('A' + RandomNumber() % 26)));
    coder.SetData(codec.Output());
    for (;;) {
        const int32_t budget = coder.EstimateFit(kSearchCorrectionPercent);
        // The estimate depends on the size mode and the symbol count set so far, so it is taken
        // again after every change.
        if (coder.TotalBits() < budget) break;
        if (layers < limits.lastLayers) {
            // With layers 1..2 and counts 1..2, the search tries (1 layer, 1 symbol), (2, 1), (1,
            // 2), then (2, 2).
            coder.SetSizeMode(kFullRangeModes + ++layers);
        } else if (count < limits.lastCount) {
            coder.SetSymbolCount(++count);
            layers = limits.firstLayers;
            coder.SetSizeMode(kFullRangeModes + layers);
        } else {
            break; // Encode reports that nothing within the limits holds the data
        }
    }
    const ResultCode result = coder.Encode();
    // On failure the count of the last arrangement tried is still reported, alongside an empty
    // matrix.
    if (result != ResultCode::kOk) return {result, count, {}};
    return {result, count, ModuleMatrix{coder.Width(), coder.Height(), coder.Matrix()}};
}

} // namespace lumetra
