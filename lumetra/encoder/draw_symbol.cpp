#include "lumetra/encoder/aztec_coder.h"

#include "lumetra/encoder/rune_value.h"
#include "lumetra/encoder/symbol_layout.h"
#include "lumetra/encoder/symbol_sizes.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace lumetra {
namespace {

// Every word of a rune's mode message is XORed with 1010, which tells it from a compact symbol.
constexpr uint64_t kRuneMask = 0xAAAAAAAAAAull;

// Eight cells of 0 or 1, the first one leftmost, as the bits of one byte: loaded in one go, the
// first cell in the lowest byte, and the multiplication moves its bit to the top and the others
// below it in order, without carries.
static_assert(std::endian::native == std::endian::little);
inline uint8_t PackCells(const uint8_t* cells) {
    uint64_t eight;
    std::memcpy(&eight, cells, sizeof eight);
    return static_cast<uint8_t>((eight * 0x8040201008040201ull) >> 56);
}

// Each code word's bits, least significant first, into the cells of the next data modules; the
// last word first. The word size as a constant unrolls the bits.
template <int32_t WordSize>
void StoreWords(const int32_t* words, int32_t count, const uint16_t* module, uint8_t* cells) {
    for (int32_t word = count - 1; word >= 0; --word, module += WordSize) {
        const auto value = static_cast<uint32_t>(words[word]);
        for (int32_t bit = 0; bit < WordSize; ++bit)
            cells[module[bit]] = static_cast<uint8_t>((value >> bit) & 1);
    }
}

// ORs a symbol's rows into the matrix with its left edge at column `left`.
void Stamp(const uint8_t* symbol, int32_t size, int32_t symbolStride, uint8_t* matrix,
           int32_t stride, int32_t left) {
    const int32_t shift = left & 7;
    for (int32_t row = 0; row < size; ++row) {
        const uint8_t* from = symbol + static_cast<ptrdiff_t>(row) * symbolStride;
        uint8_t* to = matrix + static_cast<ptrdiff_t>(row) * stride + (left >> 3);
        for (int32_t i = 0; i < symbolStride; ++i) {
            to[i] |= static_cast<uint8_t>(from[i] >> shift);
            // The padding bits are light, so a non-zero spill lies inside the symbol.
            const auto spill = static_cast<uint8_t>(from[i] << (8 - shift));
            if (spill != 0) to[i + 1] |= spill;
        }
    }
}

} // namespace

// Bullseye, orientation marks, reference grid, data layers and mode message of the symbol whose
// code words stand in the coder, centred at the current centre column. A symbol alone is packed
// straight into the matrix, whose rows are its rows; symbols side by side are packed apart, then
// stamped.
void TAztCoder::DrawSymbol() {
    const TSymbolLayout& layout = SymbolLayout(compact_, layers_);
    cells_.assign(layout.cells.begin(), layout.cells.end());
    uint8_t* cells = cells_.data();
    if (layers_ > 0) {
        // The symbol carries word 0 most significant bit first, read from the outermost layer.
        const int32_t* words = coder_.Words();
        const uint16_t* module = layout.data.data();
        switch (WordSize(layers_)) {
        case 6:
            StoreWords<6>(words, counts_.capacity, module, cells);
            break;
        case 8:
            StoreWords<8>(words, counts_.capacity, module, cells);
            break;
        case 10:
            StoreWords<10>(words, counts_.capacity, module, cells);
            break;
        default:
            StoreWords<12>(words, counts_.capacity, module, cells);
            break;
        }
    }

    // Layers and data-word count (or the rune's byte) with their check words in 4-bit words.
    const int32_t k = counts_.data - 1;
    uint32_t value;
    if (layers_ == 0) {
        value = static_cast<uint32_t>(RuneValue(input_.text));
    } else if (compact_) {
        value = static_cast<uint32_t>(((layers_ - 1) * 4 + k / 16) << 4 | k % 16);
    } else {
        value = static_cast<uint32_t>((layers_ - 1) / 2 << 12 |
                                      (((layers_ - 1) % 2) * 8 + k / 256) << 8 |
                                      (k / 16) % 16 << 4 | k % 16);
    }
    uint32_t checks = 0;
    for (uint32_t rest = value, bit = 0; rest != 0; rest >>= 1, ++bit)
        if (rest & 1) checks ^= layout.modeChecks[bit];
    // Pointers held in locals: a store of a byte could otherwise change a vector's, as far as the
    // compiler knows, and each store would reload them.
    const uint16_t* modeModules = layout.mode.data();
    const auto total = static_cast<int32_t>(layout.mode.size());
    uint64_t message = uint64_t{value} << (4 * layout.modeCheckWords) | checks;
    if (layers_ == 0) message ^= kRuneMask;
    for (int32_t i = 0; i < total; ++i)
        cells[modeModules[i]] = static_cast<uint8_t>((message >> (total - 1 - i)) & 1);

    const bool alone = width_ == height_;
    std::vector<uint8_t>& symbol = alone ? matrix_ : symbol_;
    const size_t bytes = static_cast<size_t>(layout.size) * layout.stride;
    symbol.resize(bytes);
    uint8_t* packed = symbol.data();
    for (size_t i = 0; i < bytes; ++i) packed[i] = PackCells(cells + 8 * i);
    if (!alone)
        Stamp(symbol.data(), layout.size, layout.stride, matrix_.data(), stride_,
              centreColumn_ - height_ / 2);
}

} // namespace lumetra
