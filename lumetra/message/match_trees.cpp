#include "lumetra/message/match_trees.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace lumetra::lzhuf {

namespace {

static_assert(std::endian::native == std::endian::little, "the first differing byte is the lowest");

uint64_t Load8(const uint8_t* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Where the strings of kMaxMatch bytes at `a` and `b` first differ, from byte 1 on (byte 0 is the
// tree's own); kMaxMatch when they are equal. Eight bytes at a time.
int FirstDifference(const uint8_t* a, const uint8_t* b) {
    for (int i = 1; i < kMaxMatch; i += 8) {
        const uint64_t difference = Load8(a + i) ^ Load8(b + i);
        if (difference != 0) return std::min(i + std::countr_zero(difference) / 8, kMaxMatch);
    }
    return kMaxMatch;
}

} // namespace

// Spaces before the start, zeros from there on; no node in a tree, all trees empty.
MatchTrees::MatchTrees() {
    std::fill(ring_.begin(), ring_.begin() + kRingStart, ' ');
    std::fill(ring_.begin() + kRingStart, ring_.end(), 0);
    parent_.fill(kNone);
    std::fill(right_.begin() + kRingSize, right_.end(), kNone);
}

void MatchTrees::Store(int pos, uint8_t byte) {
    ring_[pos] = byte;
    if (pos < kMaxMatch - 1) ring_[kRingSize + pos] = byte;
}

void MatchTrees::Insert(int r) {
    const uint8_t* key = &ring_[r];
    if (r == nextInsert_ && parent_[nextFullMatch_] != kNone && key[0] == ring_[nextFullMatch_] &&
        FirstDifference(key, &ring_[nextFullMatch_]) == kMaxMatch) {
        matchLength_ = kMaxMatch;
        matchPosition_ = ((r - nextFullMatch_) & (kRingSize - 1)) - 1;
        TakePlace(r, nextFullMatch_);
        return;
    }
    int cmp = 1;
    int p = kFirstRoot + key[0];
    right_[r] = left_[r] = kNone;
    matchLength_ = 0;
    for (;;) {
        auto& next = cmp >= 0 ? right_[p] : left_[p];
        if (next == kNone) {
            next = static_cast<int16_t>(r);
            parent_[r] = static_cast<int16_t>(p);
            return;
        }
        p = next;
        const int i = FirstDifference(key, &ring_[p]);
        if (i < kMaxMatch) cmp = key[i] - ring_[p + i];
        if (i > kThreshold) {
            const int position = ((r - p) & (kRingSize - 1)) - 1;
            if (i > matchLength_) {
                matchPosition_ = position;
                matchLength_ = i;
                if (i >= kMaxMatch) break;
            } else if (i == matchLength_ && position < matchPosition_) {
                matchPosition_ = position;
            }
        }
    }
    TakePlace(r, p);
}

// A full-length match: r takes p's place, so the tree holds only the newer of equal strings.
void MatchTrees::TakePlace(int r, int p) {
    parent_[r] = parent_[p];
    left_[r] = left_[p];
    right_[r] = right_[p];
    parent_[left_[p]] = static_cast<int16_t>(r);
    parent_[right_[p]] = static_cast<int16_t>(r);
    ReplaceChild(parent_[p], p, r);
    parent_[p] = kNone;
    nextInsert_ = (r + 1) & (kRingSize - 1);
    nextFullMatch_ = (p + 1) & (kRingSize - 1);
}

// A string of spaces before the input differs from every longer one where its own spaces end, at
// the input's first byte; unless that byte is a space too, the run therefore hangs from the
// space tree's root as a chain, each longer run on the side where a space sorts against that byte,
// which saves the comparisons all the way down the chain.
void MatchTrees::InsertSpaceRun(int r) {
    const uint8_t first = ring_[r];
    if (first == ' ') {
        for (int i = 1; i <= kMaxMatch; ++i) Insert(r - i);
        return;
    }
    int16_t* longer = ' ' < first ? left_.data() : right_.data();
    int parent = kFirstRoot + ' ';
    right_[parent] = static_cast<int16_t>(r - 1);
    for (int node = r - 1; node >= r - kMaxMatch; --node) {
        parent_[node] = static_cast<int16_t>(parent);
        left_[node] = right_[node] = kNone;
        if (node < r - 1) longer[parent] = static_cast<int16_t>(node);
        parent = node;
    }
}

void MatchTrees::Delete(int p) {
    if (parent_[p] == kNone) return;
    int q;
    if (right_[p] == kNone) {
        q = left_[p];
    } else if (left_[p] == kNone) {
        q = right_[p];
    } else {
        q = left_[p];
        if (right_[q] != kNone) {
            do q = right_[q];
            while (right_[q] != kNone);
            right_[parent_[q]] = left_[q];
            parent_[left_[q]] = parent_[q];
            left_[q] = left_[p];
            parent_[left_[p]] = static_cast<int16_t>(q);
        }
        right_[q] = right_[p];
        parent_[right_[p]] = static_cast<int16_t>(q);
    }
    parent_[q] = parent_[p];
    ReplaceChild(parent_[p], p, q);
    parent_[p] = kNone;
}

void MatchTrees::ReplaceChild(int parent, int from, int to) {
    if (right_[parent] == from) {
        right_[parent] = static_cast<int16_t>(to);
    } else {
        left_[parent] = static_cast<int16_t>(to);
    }
}

} // namespace lumetra::lzhuf
