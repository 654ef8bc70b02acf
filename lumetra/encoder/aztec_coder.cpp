/*
 * Sets up and drives the Aztec encoder. Reset and the setters store the defaults, the input and
 * the options, and a change of input marks the plan stale. Encode plans the whole input and picks
 * a symbol that holds it. It then either draws a rune at once or selects the field and produces
 * the symbols, trying larger symbols only in automatic size modes. EstimateFit reuses the same
 * planning with a single symbol to size a data budget.
 */
#include "lumetra/encoder/aztec_coder.h"
#include "lumetra/encoder/symbol_sizes.h"

#include <algorithm>
#include <limits>

namespace lumetra {
namespace {

constexpr int32_t kMaxSymbolCount = 26;

} // namespace

TAztCoder::TAztCoder() : symbols_(AztSymbolTable()) {
    Reset();
}

void TAztCoder::Reset() {
    sizeMode_ = 0;
    symbolCount_ = 1;
    gap_ = 1;
    messageId_.clear();
    SetData(std::span<const uint8_t>{});
    width_ = height_ = 0;
    matrix_.clear();
    compact_ = true;
    centreColumn_ = 0;
    layers_ = 0;
    counts_ = cachedCounts_ = {};
    coder_.Reset();
    input_.costs.clear();
    fitCount_ = totalBits_ = 0;
}

void TAztCoder::SetData(std::span<const uint8_t> data) {
    input_.text.assign(data.begin(), data.end());
    // Caps the length at INT32_MAX, while text keeps every byte. The position is 1-based because
    // NextSymbol reads text[position - 1].
    input_.length =
        static_cast<int32_t>(std::min<size_t>(data.size(), std::numeric_limits<int32_t>::max()));
    input_.position = 1;
    planStale_ = true;
}

void TAztCoder::SetData(std::string_view data) {
    SetData(std::span{reinterpret_cast<const uint8_t*>(data.data()), data.size()});
}

void TAztCoder::SetSymbolCount(int32_t count) {
    symbolCount_ = std::clamp(count, 1, kMaxSymbolCount);
}

void TAztCoder::SetSizeMode(int32_t sizeMode) {
    sizeMode_ = sizeMode;
}

void TAztCoder::SetMessageId(std::string_view id) {
    messageId_.clear();
    // Takes each byte as unsigned before clamping it, so '7' becomes 'A' and 'x' becomes 'Z'.
    for (char c : id) messageId_.push_back(static_cast<uint8_t>(std::clamp<uint8_t>(c, 'A', 'Z')));
}

ResultCode TAztCoder::Encode() {
    if (input_.length == 0) return ResultCode::kNoData;
    PlanWholeInput();
    if (!ChooseSymbol()) return ResultCode::kTooMuchData;
    // Size modes 0 to 99 and all negative modes are automatic; 100 and above fix the symbol kind.
    const bool automatic = sizeMode_ < 100;
    for (;;) {
        // Rounds each row up to whole bytes: a matrix 15 modules wide uses 2 bytes per row.
        stride_ = (width_ + 7) / 8;
        matrix_.assign(static_cast<size_t>(height_) * stride_, 0);
        if (layers_ == 0) {
            DrawSymbol();
            return ResultCode::kOk;
        }
        SelectField();
        const ResultCode result = ProduceSymbols();
        // A larger symbol only leaves more symbols empty.
        if (result == ResultCode::kOk || result == ResultCode::kBadParameters || !automatic)
            return result;
        if (!NextLargerSymbol()) return ResultCode::kTooMuchData;
    }
}

// One symbol from the current plan: data words, check words, drawing.
ResultCode TAztCoder::ProduceOneSymbol(const std::vector<uint8_t>& header) {
    const bool emitted = EmitBits(false, plan_, header);
    // The compact limit is checked before the emit result, so a compact overflow reports
    // kTooMuchData even when emitting failed.
    if (compact_ && counts_.data > kMaxCompactDataWords) return ResultCode::kTooMuchData;
    if (!emitted) return ResultCode::kUnknownError;
    coder_.ComputeCheckWords(counts_);
    DrawSymbol();
    return ResultCode::kOk;
}

int32_t TAztCoder::EstimateFit(int32_t percent) {
    int64_t header = 0;
    if (symbolCount_ > 1 || !messageId_.empty()) {
        // Header bits are 30 for a structured append or an ID, plus 5 per ID letter and 10 more
        // when there is an ID. Three symbols with ID "AB" give 50 bits; with a capacity of 1000 at
        // 23 percent, the budget is 3 × (770 − 50) = 2160.
        header = 30;
        if (!messageId_.empty()) header += 5 * static_cast<int64_t>(messageId_.size()) + 10;
    }
    const int32_t symbolCount = symbolCount_;
    // Takes the capacity from the single symbol that ChooseSymbol picks for the whole input, then
    // restores the real count before returning.
    symbolCount_ = 1;
    PlanWholeInput();
    counts_.capacity = 0;
    ChooseSymbol();
    const int64_t budget64 =
        symbolCount * ((100 - int64_t{percent}) * counts_.capacity / 100 - header);
    const auto budget = static_cast<int32_t>(std::clamp<int64_t>(
        budget64, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));

    input_.position = 1;
    EmitBits(true, plan_, header_);
    totalBits_ = 0;
    fitCount_ = 0;
    for (int32_t p = 1; p <= input_.length; ++p) {
        totalBits_ += input_.costs[p];
        // A position counts only while the running total stays strictly below the budget.
        if (totalBits_ < budget) ++fitCount_;
    }
    symbolCount_ = symbolCount;
    return budget;
}

// A size that no layer count below kMaxFullLayers reaches gets kMaxFullLayers, without checking
// that size.
int32_t TAztCoder::LayersForSize(int32_t size) {
    for (int32_t layers = 1; layers < kMaxFullLayers; ++layers)
        if (SymbolSize(false, layers) >= size) return layers;
    return kMaxFullLayers;
}

} // namespace lumetra
