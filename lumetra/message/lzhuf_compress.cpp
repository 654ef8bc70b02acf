/*
 * Compresses bytes with LZHUF: MatchTrees holds recent input in a ring and finds the longest
 * earlier match for the lookahead at r; each step emits a literal or a match length through the
 * adaptive HuffmanTree, updated after every symbol, plus a position for a match, then slides the
 * ring by the bytes that step covered.
 */
#include "lumetra/message/lzhuf_compress.h"

#include <algorithm>
#include <memory>

#include "lumetra/message/bit_writer.h"
#include "lumetra/message/lzhuf_model.h"
#include "lumetra/message/match_trees.h"

namespace lumetra {

using namespace lzhuf;

namespace {

class Compressor {
public:
    std::string Run(std::string_view input);

private:
    void PutSymbol(int symbol);
    void PutPosition(int position);

    MatchTrees trees_;
    HuffmanTree tree_;
    BitWriter out_;
};

std::string Compressor::Run(std::string_view input) {
    size_t next = 0;
    int s = 0;
    int r = kRingStart;
    int len = 0;
    // Loads up to kMaxMatch lookahead bytes at r; len counts them, fewer for a short input.
    for (; len < kMaxMatch && next < input.size(); ++len) {
        trees_.Store(r + len, static_cast<uint8_t>(input[next++]));
    }
    trees_.InsertSpaceRun(r);
    trees_.Insert(r);

    while (len > 0) {
        // Near the input's end a match may reach past the len bytes still left.
        int matchLength = std::min(trees_.matchLength(), len);
        if (matchLength <= kThreshold) {
            matchLength = 1;
            PutSymbol(trees_.At(r));
        } else {
            // Lengths 3 to 60 become symbols 256 to 313, after the 256 literals.
            PutSymbol(kFirstMatchSymbol + matchLength);
            PutPosition(trees_.matchPosition());
        }
        int i = 0;
        for (; i < matchLength && next < input.size(); ++i) {
            trees_.Delete(s);
            trees_.Store(s, static_cast<uint8_t>(input[next++]));
            s = (s + 1) & (kRingSize - 1);
            r = (r + 1) & (kRingSize - 1);
            trees_.Insert(r);
        }
        // Input used up: the ring slides without new bytes while len shrinks to 0.
        for (; i < matchLength; ++i) {
            trees_.Delete(s);
            s = (s + 1) & (kRingSize - 1);
            r = (r + 1) & (kRingSize - 1);
            if (--len != 0) trees_.Insert(r);
        }
    }
    return out_.Finish();
}

void Compressor::PutSymbol(int symbol) {
    const HuffmanTree::Code code = tree_.CodeOf(symbol);
    out_.Put(code.bits, code.length);
    tree_.Update(symbol);
}

void Compressor::PutPosition(int position) {
    // Position 200 sends upper bits 3 in the fixed code, then low bits 8 as they are.
    const PositionCode upper = PositionCodeOf(position >> 6);
    out_.Put(upper.code >> (8 - upper.length), upper.length);
    out_.Put(position & 0x3F, 6);
}

} // namespace

std::string Compress(std::string_view input) {
    // About 33 KB of state: on the heap, not on a caller's stack, and not cleared first; the
    // members' constructors set what is read.
    return std::make_unique_for_overwrite<Compressor>()->Run(input);
}

} // namespace lumetra
