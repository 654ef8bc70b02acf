#include "lumetra/encoder/structured_append.h"
#include "lumetra/encoder/aztec_coder.h"

#include <algorithm>
#include <cstdio>

namespace lumetra {
namespace {

constexpr uint8_t kMixedLatch = 29;
constexpr uint8_t kUpperLatch = 29;
constexpr uint8_t kSpace = 1;

constexpr uint8_t LetterCode(int32_t letter) {
    return static_cast<uint8_t>(letter - 'A' + 2);
}

} // namespace

std::vector<uint8_t> StructuredAppendHeader(int32_t symbolCount,
                                            std::span<const uint8_t> messageId) {
    std::vector<uint8_t> header = {kMixedLatch, kUpperLatch};
    if (!messageId.empty()) {
        header.push_back(kSpace);
        for (uint8_t letter : messageId) header.push_back(LetterCode(letter));
        header.push_back(kSpace);
    }
    header.push_back(LetterCode('A'));
    header.push_back(LetterCode('A' + symbolCount - 1));
    return header;
}

// All symbols into the matrix at the chosen size: one with the whole-input plan, or N, each with
// the header. The first N - 1 plans stop at an even share of the whole plan's bits. When that
// leaves the last symbol more than it holds (every symbol pays its own switch to Binary, which the
// whole plan paid once) or nothing at all, each symbol's share is balanced against the rest.
ResultCode TAztCoder::ProduceSymbols() {
    input_.position = 1;
    centreColumn_ = height_ / 2;
    header_.clear();
    if (symbolCount_ == 1) return ProduceOneSymbol(header_);

    header_ = StructuredAppendHeader(symbolCount_, messageId_);
    planStale_ = true;
    const int32_t evenShare = (cachedCounts_.data + symbolCount_ - 1) / symbolCount_ + 10;
    if (ProduceSplit(evenShare) == ResultCode::kOk) return ResultCode::kOk;
    return ProduceSplit(kBalancedShares);
}

// The N symbols, the first N - 1 with plans of `share` bits (or balanced shares) and the rest in
// the last. A symbol left without data (no reader accepts one) gives ResultCode::kBadParameters.
ResultCode TAztCoder::ProduceSplit(int32_t share) {
    std::fill(matrix_.begin(), matrix_.end(), 0);
    input_.position = 1;
    centreColumn_ = height_ / 2;
    header_[header_.size() - 2] = header_.back() - (symbolCount_ - 1);
    for (int32_t i = 1; i <= symbolCount_; ++i) {
        if (input_.position > input_.length) return ResultCode::kBadParameters;
        const int32_t symbolsLeft = symbolCount_ - i + 1;
        const int32_t budget = symbolsLeft == 1           ? kNoBudget
                               : share == kBalancedShares ? BalancedShare(symbolsLeft)
                                                          : share;
        BuildPlan(budget);
        const ResultCode result = ProduceOneSymbol(header_);
        if (result != ResultCode::kOk) return result;
        centreColumn_ += height_ + gap_;
        ++header_[header_.size() - 2];
    }
    return ResultCode::kOk;
}

// The next symbol's budget when `symbolsLeft` symbols share the rest: the smallest budget with
// which, given to all but the last, the last costs no more than the others or gets nothing; one
// less when that would leave too little input for the symbols after the next.
int32_t TAztCoder::BalancedShare(int32_t symbolsLeft) {
    const int32_t start = input_.position;
    BuildPlan(kNoBudget);
    int32_t low = 1;
    int32_t high = std::max(1, counts_.data);
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (StarvedOrLastWithin(middle, symbolsLeft)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    BuildPlan(low);
    const bool enoughLeft = input_.length - planEnd_ + 1 >= symbolsLeft - 1;
    input_.position = start;
    return enoughLeft || low == 1 ? low : low - 1;
}

// From the read position, which it keeps: plans all but the last of `symbolsLeft` symbols with
// `budget`; true when the input runs out before the last or the rest costs at most `budget`.
bool TAztCoder::StarvedOrLastWithin(int32_t budget, int32_t symbolsLeft) {
    const int32_t start = input_.position;
    bool within = true;
    for (int32_t i = 1; i < symbolsLeft && input_.position <= input_.length; ++i) {
        BuildPlan(budget);
        input_.position = planEnd_;
    }
    if (input_.position <= input_.length) {
        BuildPlan(kNoBudget);
        within = counts_.data <= budget;
    }
    input_.position = start;
    return within;
}

} // namespace lumetra
