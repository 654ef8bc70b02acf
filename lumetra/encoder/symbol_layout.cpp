/*
 * Works out once per symbol kind and layer count where every module of an Aztec symbol lies. Build
 * marks the bullseye, orientation marks and full-range reference grid in a byte-per-module image.
 * It lists the data modules layer by layer and the mode message's modules around the core, and
 * precomputes the mode message's check words per data bit with a GF(16) coder. SymbolLayout
 * publishes each layout once and hands out a reference to it.
 */
#include "lumetra/encoder/symbol_layout.h"
#include "lumetra/encoder/published_tables.h"
#include "lumetra/encoder/reed_solomon.h"
#include "lumetra/encoder/symbol_sizes.h"

#include <memory>

namespace lumetra {
namespace {

constexpr int32_t kModeWordSize = 4;

std::unique_ptr<TSymbolLayout> Build(bool compact, int32_t layers) {
    auto layout = std::make_unique<TSymbolLayout>();
    const int32_t size = layers == 0 ? kRuneSize : SymbolSize(compact, layers);
    const int32_t centre = size / 2;
    layout->size = size;
    layout->stride = (size + 7) / 8;
    layout->cells.assign(static_cast<size_t>(size) * layout->stride * 8, 0);
    auto module = [&](int32_t x, int32_t y) {
        // Cell index of the module at (x, y) from the centre; rows are 8 * stride cells wide, so a
        // row's padding cells stay 0.
        return static_cast<uint16_t>((centre + y) * layout->stride * 8 + centre + x);
    };
    auto dark = [&](int32_t x, int32_t y) { layout->cells[module(x, y)] = 1; };

    const int32_t core = CoreRadius(compact);
    // The dark square outlines at every even distance below the core radius form the bullseye, and
    // the odd rings between them stay light.
    for (int32_t ring = 0; ring < core; ring += 2) {
        for (int32_t t = -ring; t <= ring; ++t) {
            dark(t, -ring);
            dark(t, ring);
            dark(-ring, t);
            dark(ring, t);
        }
    }
    // Orientation marks on the ring at the core radius: three modules at the top left, two at the
    // top right and one on the right side next to the bottom corner.
    const int32_t r = core;
    for (auto [x, y] :
         {std::pair{-r, -r}, {-r + 1, -r}, {-r, -r + 1}, {r, -r}, {r, -r + 1}, {r, r - 1}})
        dark(x, y);

    if (!compact) {
        const int32_t reach = size / 4;
        // Lines lie every 16 modules through the centre, with dark modules alternating along them.
        // For example, reach 37 gives lines from -32 to 32, at coordinates -64 to 64; truncating
        // division starts at the lowest multiple of 8 not below -reach.
        for (int32_t line = -reach / 8 * 8; line <= reach; line += 8) {
            for (int32_t t = -reach; t <= reach; ++t) {
                dark(2 * line, 2 * t);
                dark(2 * t, 2 * line);
            }
        }
    }

    // Layer by layer from the inside, in dominoes of two bits of one word (words have an even
    // size): the first of a pair on the inner ring.
    std::vector<uint16_t>& data = layout->data;
    data.reserve(static_cast<size_t>(RawCapacityBits(compact, layers)));
    auto domino = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        data.push_back(module(x1, y1));
        data.push_back(module(x2, y2));
    };
    auto onGrid = [compact](int32_t c) { return !compact && c % 16 == 0; };
    int32_t radius = core;
    for (int32_t layer = 0; layer < layers; ++layer) {
        // Sides go top, right, bottom, left, and each domino pairs a module on ring a with the one
        // on ring o in the same column or row.
        const auto [a, o] = NextLayerRings(compact, radius);
        for (int32_t x = -a + 1; x <= o; ++x)
            if (!onGrid(x)) domino(x, -a, x, -o);
        for (int32_t y = -a + 1; y <= o; ++y)
            if (!onGrid(y)) domino(a, y, o, y);
        for (int32_t x = a - 1; x >= -o; --x)
            if (!onGrid(x)) domino(x, a, x, o);
        for (int32_t y = a - 1; y >= -o; --y)
            if (!onGrid(y)) domino(-a, y, -o, y);
        radius = o;
    }

    // The mode message runs clockwise around the bullseye from the top left; full-range skips the
    // grid line at 0.
    std::vector<int32_t> offsets;
    // Full-range symbols drop offset 0, where a grid line crosses the mode ring.
    for (int32_t t = -(r - 2); t <= r - 2; ++t)
        if (compact || t != 0) offsets.push_back(t);
    for (int32_t t : offsets) layout->mode.push_back(module(t, -r));
    for (int32_t t : offsets) layout->mode.push_back(module(r, t));
    for (auto t = offsets.rbegin(); t != offsets.rend(); ++t) layout->mode.push_back(module(*t, r));
    for (auto t = offsets.rbegin(); t != offsets.rend(); ++t)
        layout->mode.push_back(module(-r, *t));

    const int32_t dataWords = compact ? 2 : 4;
    const int32_t checkWords = compact ? 5 : 6;
    layout->modeDataWords = dataWords;
    layout->modeCheckWords = checkWords;
    TReedSolomon coder;
    coder.SetField(kModeWordSize);
    // Each pass codes data with one bit set: bit b is bit b % 4 of word dataWords - 1 - b / 4, so
    // b = 5 puts 2 in the second-to-last word.
    for (int32_t bit = 0; bit < kModeWordSize * dataWords; ++bit) {
        int32_t* words = coder.Words();
        for (int32_t i = 0; i < dataWords; ++i) words[i] = 0;
        words[dataWords - 1 - bit / kModeWordSize] = 1 << (bit % kModeWordSize);
        coder.ComputeCheckWords({checkWords, dataWords, dataWords + checkWords});
        uint32_t checks = 0;
        for (int32_t i = 0; i < checkWords; ++i)
            checks = checks << kModeWordSize | static_cast<uint32_t>(words[dataWords + i]);
        layout->modeChecks[static_cast<size_t>(bit)] = checks;
    }
    return layout;
}

} // namespace

const TSymbolLayout& SymbolLayout(bool compact, int32_t layers) {
    // Compact 0..4 first, then full-range 1..32.
    static TPublishedTables<TSymbolLayout, kMaxCompactLayers + 1 + kMaxFullLayers> layouts;
    // Full-range layer 1 takes the slot right after compact kMaxCompactLayers, so no slot goes to
    // full-range 0.
    const int32_t index = compact ? layers : kMaxCompactLayers + layers;
    return *layouts.Get(static_cast<size_t>(index), [&] { return Build(compact, layers); });
}

} // namespace lumetra
