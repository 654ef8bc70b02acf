#include "lumetra/encoder/aztec_coder.h"

#include "lumetra/encoder/mode_tables.h"

#include <algorithm>
#include <utility>

namespace lumetra {
namespace {

// Above every reachable cost, far from overflow.
constexpr int32_t kUnreachable = 1 << 30;
// Text, upper-case text and random bytes add some 2.5 to 3.5 trace entries per input byte:
// reserving for 4 spares the copies and fresh pages of a vector that keeps doubling. Pages never
// touched cost nothing.
constexpr size_t kTraceEntriesPerByte = 4;
constexpr size_t kTraceReserveMin = 64;
constexpr size_t kTraceReserveMax = size_t{1} << 20;

// State `to` takes the path of `from` with from's open run closed, followed by `items`.
[[gnu::always_inline]] inline void AppendTransition(std::vector<TTraceEntry>& trace, TEnRec* st,
                                                    TAztMode to, TAztMode from, uint32_t items) {
    trace.push_back({st[from].path, st[from].run, items});
    st[to].path = static_cast<int32_t>(trace.size()) - 1;
}

// The modes worth a latch before a symbol of a class: those that have a code for it, and for a
// capital letter Lower and Digit, which take it by Upper Shift; Binary first, as the latch
// targets are tried, and without the latch's source. A latch to any other mode leads to a state
// that dies with the symbol. Leaving those latches out changes no plan: a state they reach could
// only pass its cost on to another mode by a further latch, and no two latches in a row cost less
// than the direct one (checked below), which the source has tried already.
struct TModeList {
    std::array<TAztMode, kModeCount> modes{};
    size_t count = 0;
};

constexpr TModeList LatchTargets(TSymbolClass symbolClass, TAztMode from) {
    TModeList all;
    switch (symbolClass) {
    case kClassLower:
        all = {{kBinary, kLower}, 2};
        break;
    case kClassMixed:
        all = {{kBinary, kMixed}, 2};
        break;
    case kClassUpper:
        all = {{kBinary, kDigit, kLower, kUpper}, 4};
        break;
    case kClassDigit:
        all = {{kBinary, kDigit}, 2};
        break;
    case kClassBinary:
        all = {{kBinary}, 1};
        break;
    case kClassSpace:
        all = {{kBinary, kDigit, kMixed, kLower, kUpper}, 5};
        break;
    default:
        all = {{kBinary, kDigit, kPunct, kMixed, kLower, kUpper}, 6};
        break;
    }
    TModeList list;
    for (size_t i = 0; i < all.count; ++i)
        if (all.modes[i] != from) list.modes[list.count++] = all.modes[i];
    return list;
}

constexpr bool TwoLatchesNeverCostLess() {
    for (int from = 0; from < kBinary; ++from)
        for (int via = 0; via < kBinary; ++via)
            for (int to = 0; to < kModeCount; ++to)
                if (kLatch[from][via].cost + kLatch[via][to].cost < kLatch[from][to].cost)
                    return false;
    return true;
}
static_assert(TwoLatchesNeverCostLess());

// One input symbol: every state takes it, after the latches that may pay off first. Unrolled per
// symbol class and latch: every (source, target) pair gets a branch of its own, which the
// processor predicts far better than one branch shared by all pairs, and outside kClassAny the
// code counts are constants.
struct TPlanStep {
    TEnRec* st;
    TAztMode& binaryReturn;
    std::vector<TTraceEntry>& trace;

    template <TAztMode From, TAztMode To> void Try(int32_t fromCost) const {
        constexpr TLatch latch = kLatch[From][To];
        if (fromCost + latch.cost >= st[To].cost) return;
        AppendTransition(trace, st, To, From, latch.items);
        st[To].cost = fromCost + latch.cost;
        st[To].run = 0;
        if constexpr (To == kBinary) binaryReturn = BinaryReturnMode(From);
    }

    template <TSymbolClass Class, TAztMode From> void Source() const {
        const int32_t fromCost = st[From].cost;
        if (fromCost >= kUnreachable) return;
        static constexpr TModeList targets = LatchTargets(Class, From);
        [&]<size_t... T>(std::index_sequence<T...>) {
            (Try<From, targets.modes[T]>(fromCost), ...);
        }
        (std::make_index_sequence<targets.count>{});
    }

    // Sources in the order Lower, Digit, Upper, Mixed, Punct; a target improved earlier is seen
    // with its new cost when it is a source later.
    template <TSymbolClass Class> void Latches() const {
        Source<Class, kLower>();
        Source<Class, kDigit>();
        Source<Class, kUpper>();
        Source<Class, kMixed>();
        Source<Class, kPunct>();
    }

    template <TSymbolClass Class> void Codes(const TSymbolCodes& codes) const {
        [&]<size_t... M>(std::index_sequence<M...>) {
            (Code<Class, M>(codes), ...);
        }
        (std::make_index_sequence<kModeCount>{});
    }

    template <TSymbolClass Class, size_t M> void Code(const TSymbolCodes& codes) const {
        TEnRec& state = st[M];
        state.nextCost = kUnreachable;
        const int32_t units = Class == kClassAny ? codes.count[M] : ClassCodeCounts(Class)[M];
        if (state.cost >= kUnreachable || units == 0) return;
        state.nextCost = state.cost + units * kCodeWidth[M];
        state.nextRun = state.run + units;
    }

    template <TAztMode M, uint8_t Item> void Shift() const {
        TEnRec& state = st[M];
        const int32_t cost = state.cost + kCodeWidth[M] + 5;
        if (state.cost >= kUnreachable || cost >= state.nextCost) return;
        AppendTransition(trace, st, M, M, PackItems({Item}));
        state.nextCost = cost;
        state.nextRun = 0;
    }

    template <TSymbolClass Class> void Run(const TSymbolCodes& codes) const {
        // A binary run ends silently in the mode it was shifted from.
        const TAztMode back = binaryReturn;
        if (st[kBinary].cost < st[back].cost) {
            AppendTransition(trace, st, back, kBinary, PackItems({LatchItem(back)}));
            st[back].cost = st[kBinary].cost;
            st[back].run = 0;
        }

        Latches<Class>();
        Codes<Class>(codes);

        TEnRec& binary = st[kBinary];
        if (binary.nextCost < kUnreachable && binary.nextRun > kBinaryMaxRun) {
            // The length field cannot say more: return and shift into a new run.
            AppendTransition(trace, st, kBinary, kBinary,
                             PackItems({LatchItem(binaryReturn), kItemBinaryShift}));
            binary.nextCost += kCodeWidth[binaryReturn] + 5;
            binary.nextRun = codes.count[kBinary];
        } else if (binary.run <= kBinaryShortLength && binary.nextRun > kBinaryShortLength) {
            binary.nextCost += 11;
        }

        // A space needs no shift: Lower and Digit have codes of their own for it, which cost less.
        if (Class == kClassUpper || (Class == kClassAny && codes.count[kUpper] > 0)) {
            Shift<kLower, kItemUpperShift>();
            Shift<kDigit, kItemUpperShift>();
        }
        if (Class == kClassAny && codes.count[kPunct] > 0) {
            Shift<kUpper, kItemPunctShift>();
            Shift<kLower, kItemPunctShift>();
            Shift<kMixed, kItemPunctShift>();
            Shift<kDigit, kItemPunctShift>();
        }
    }

    void Run(const TSymbolCodes& codes) const {
        switch (codes.symbolClass) {
        case kClassLower:
            return Run<kClassLower>(codes);
        case kClassMixed:
            return Run<kClassMixed>(codes);
        case kClassUpper:
            return Run<kClassUpper>(codes);
        case kClassDigit:
            return Run<kClassDigit>(codes);
        case kClassBinary:
            return Run<kClassBinary>(codes);
        case kClassSpace:
            return Run<kClassSpace>(codes);
        default:
            return Run<kClassAny>(codes);
        }
    }
};

// Inside a word of capital letters the states settle, from its second letter on: Upper is the
// cheapest, Lower and Digit come from it by a latch and an Upper Shift, Binary by a Binary Shift,
// Mixed and Punct are out of reach. A capital letter leads from there to the same costs 5 bits on,
// replacing every state but Upper by a transition from Upper. So a letter followed by another one
// only lengthens Upper's run: the next letter's step replaces whatever it would have left.
constexpr int32_t kSteadyLower =
    kLatch[kUpper][kLower].cost + kCodeWidth[kLower] + 5 - kCodeWidth[kUpper];
constexpr int32_t kSteadyDigit =
    kLatch[kUpper][kDigit].cost + kCodeWidth[kDigit] + 5 - kCodeWidth[kUpper];
constexpr int32_t kSteadyBinary =
    kLatch[kUpper][kBinary].cost + kCodeWidth[kBinary] - kCodeWidth[kUpper];

bool SettledInCapitals(const TEnRec* st, TAztMode binaryReturn) {
    const int32_t upper = st[kUpper].cost;
    return binaryReturn == kUpper && st[kLower].cost == upper + kSteadyLower &&
           st[kDigit].cost == upper + kSteadyDigit && st[kBinary].cost == upper + kSteadyBinary &&
           st[kMixed].cost >= kUnreachable && st[kPunct].cost >= kUnreachable;
}

// Run items for `run` code units, at most 0xFFFF each, written back to front before `end`.
uint8_t* PutRunBackwards(uint8_t* end, int32_t run) {
    while (run > 0) {
        const int32_t n = std::min(run, 0xFFFF);
        *--end = static_cast<uint8_t>(n >> 8);
        *--end = static_cast<uint8_t>(n & 0xFF);
        *--end = kItemRun;
        run -= n;
    }
    return end;
}

constexpr size_t RunItemsSize(int32_t run) {
    return run > 0 ? 3 * static_cast<size_t>((run + 0xFFFE) / 0xFFFF) : 0;
}

} // namespace

// Shortest path over the six mode states, one input symbol at a time. Stops after the symbol at
// which the cheapest state has reached `limitBits`.
void TAztCoder::BuildPlan(int32_t limitBits) {
    // The states live in locals while the input is read, which the appends to the trace cannot
    // alias; the tree gets them back at the end.
    TEnRec st[kModeCount];
    for (TEnRec& state : st) state.cost = kUnreachable;
    st[kUpper].cost = 0;
    TAztMode binaryReturn = kUpper;
    std::vector<TTraceEntry>& trace = states_.trace.entries;
    trace.clear();
    trace.reserve(
        std::min(kTraceReserveMax,
                 kTraceReserveMin + kTraceEntriesPerByte * static_cast<size_t>(input_.length)));
    const TPlanStep step{st, binaryReturn, trace};
    const int32_t start = input_.position;

    for (int32_t symbol = NextSymbol(); symbol != kEndOfInput; symbol = NextSymbol()) {
        const TSymbolCodes& codes = symbols_[symbol];
        if (codes.symbolClass == kClassUpper && SettledInCapitals(st, binaryReturn)) {
            // Every letter but the last of the run, as long as the cheapest state stays below the
            // limit after it, as it does after a step.
            int32_t skipped = 0;
            while (input_.position <= input_.length &&
                   symbols_[input_.text[input_.position - 1]].symbolClass == kClassUpper &&
                   st[kUpper].cost + (skipped + 1) * kCodeWidth[kUpper] < limitBits) {
                ++skipped;
                ++input_.position;
            }
            for (TEnRec& state : st)
                if (state.cost < kUnreachable) state.cost += skipped * kCodeWidth[kUpper];
            st[kUpper].run += skipped;
        }
        step.Run(codes);

        int32_t cheapest = kUnreachable;
        for (TEnRec& state : st) {
            state.cost = state.nextCost;
            state.run = state.nextRun;
            cheapest = std::min(cheapest, state.cost);
        }
        if (cheapest >= limitBits) break;
    }

    int32_t best = kUpper;
    for (int32_t m = 1; m < kModeCount; ++m)
        if (st[m].cost < st[best].cost) best = m;

    // The best path runs from its end back to the start: it is measured, then written back to
    // front into a plan of that size.
    size_t length = RunItemsSize(st[best].run);
    for (int32_t i = st[best].path; i >= 0; i = trace[i].parent)
        length += TPlanItems::Count(trace[i].items) + RunItemsSize(trace[i].run);
    plan_.resize(length);
    uint8_t* out = PutRunBackwards(plan_.data() + length, st[best].run);
    for (int32_t i = st[best].path; i >= 0; i = trace[i].parent) {
        const TTraceEntry& entry = trace[i];
        for (int32_t k = TPlanItems::Count(entry.items) - 1; k >= 0; --k)
            *--out = TPlanItems::Item(entry.items, k);
        out = PutRunBackwards(out, entry.run);
    }
    counts_.data = st[best].cost;
    std::copy(std::begin(st), std::end(st), states_.states.begin());
    states_.binaryReturn = binaryReturn;
    planEnd_ = input_.position;
    input_.position = start;
}

} // namespace lumetra
