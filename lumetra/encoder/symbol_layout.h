#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace lumetra {

// Where everything goes in a symbol of one kind and layer count, worked out once so that drawing a
// symbol is copying its fixed modules and setting its bits.
//
// A module is given as its index in `cells`, which fits 16 bits in the largest symbol.
struct TSymbolLayout {
    int32_t size = 0;
    // Bytes per row of the drawn symbol; a row of cells has 8 times as many.
    int32_t stride = 0;
    // Bullseye, orientation marks and reference grid: size rows of 8 * stride cells, one byte per
    // module, 1 = dark. Data modules are stored into a copy as bytes, without reading the byte
    // they share with seven other modules, and the rows are packed to bits at the end.
    std::vector<uint8_t> cells;
    // The data modules in reading order: bits of the last code word first, least significant
    // first. Empty for a rune.
    std::vector<uint16_t> data;
    // The mode message's modules, its first bit first (28 compact, 40 full-range).
    std::vector<uint16_t> mode;
    // The mode message's check words (4 bits each, the first one most significant) for each bit
    // of its data words, least significant bit first. Check words are linear in the data, so those
    // of any data are the XOR of the entries of its set bits.
    std::array<uint32_t, 16> modeChecks{};
    // Data and check words of the mode message.
    int32_t modeDataWords = 0;
    int32_t modeCheckWords = 0;
};

// Compact symbols with 0 (a rune) to 4 layers, full-range ones with 1 to 32. Built on first use
// and never changed after, so concurrent callers share it safely.
const TSymbolLayout& SymbolLayout(bool compact, int32_t layers);

} // namespace lumetra
