/*
 * Tests TReedSolomon's check words. It checks hand-worked cases, reuse of one coder after a larger
 * field, and the algebraic property that every code word vanishes at the generator roots. It also
 * checks that threads building the shared generators at the same time get identical results.
 */
#include "lumetra/encoder/reed_solomon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>

#include <vector>

namespace lumetra {
namespace {

// fieldSize is expected to be 2^wordSize. whole is the data followed by its check words, so E is
// the length of whole minus the length of data.
struct CheckCase {
    int wordSize;
    int fieldSize;
    int polynomial;
    std::vector<int> data;
    std::vector<int> whole;
};

class CheckWords : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckWords, AppendsTheRemainderAndLeavesDataAndSpareAlone) {
    const CheckCase& c = GetParam();
    TReedSolomon coder;
    coder.SetField(c.wordSize);
    EXPECT_EQ(coder.FieldSize(), c.fieldSize);
    EXPECT_EQ(coder.Polynomial(), c.polynomial);
    for (size_t i = 0; i < c.data.size(); ++i) coder.Words()[i] = c.data[i];
    const int k = static_cast<int>(c.data.size());
    const int e = static_cast<int>(c.whole.size()) - k;
    // For the first case, k is 2 and e is 5, so seven words are compared and Words()[7] must still
    // be 0.
    coder.ComputeCheckWords({e, k, k + e});
    EXPECT_EQ(std::vector<int>(coder.Words(), coder.Words() + k + e), c.whole);
    EXPECT_EQ(coder.Words()[k + e], 0);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CheckWords,
    ::testing::Values(CheckCase{4, 16, 19, {0, 4}, {0, 4, 10, 3, 11, 8, 4}},
                      CheckCase{4, 16, 19, {2, 0, 6, 3}, {2, 0, 6, 3, 7, 14, 10, 8, 4, 14}},
                      CheckCase{6, 64, 67, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 31, 27, 34, 19, 44}},
                      // Zero feedback words only shift the register.
                      CheckCase{4, 16, 19, {0, 0}, {0, 0, 0, 0, 0, 0, 0}}));

// The coder first runs in the 12-bit field with 1000 data words. After switching to 4 bits it must
// reproduce the first worked case exactly, so nothing left from the larger field may leak in.
TEST(ReedSolomon, SmallFieldAfterALargeOneGivesTheSameWordsAsAFreshCoder) {
    TReedSolomon coder;
    coder.SetField(12);
    for (int i = 0; i < 1000; ++i) coder.Words()[i] = (i * 37) % 4096;
    coder.ComputeCheckWords({664, 1000, 1664});
    coder.SetField(4);
    coder.Words()[0] = 0;
    coder.Words()[1] = 4;
    coder.ComputeCheckWords({5, 2, 7});
    EXPECT_EQ(std::vector<int>(coder.Words(), coder.Words() + 7),
              (std::vector<int>{0, 4, 10, 3, 11, 8, 4}));
}

// GF(2^m) product by shift and add, independent of the coder's tables.
int Multiply(int a, int b, int wordSize, int polynomial) {
    // This is Russian-peasant multiplication: a doubles each step and is reduced once it reaches
    // wordSize bits. For example, with 4 bits and 19, a of 8 becomes 16, and 16 xor 19 gives 3.
    int product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a <<= 1;
        if (a >> wordSize) a ^= polynomial;
    }
    return product;
}

// A code word is a multiple of (x + a^1) ... (x + a^E): it vanishes at a^1 ... a^E. Short and
// long data, in every data field, with as many and with far fewer check words than data words.
TEST(ReedSolomon, CodeWordsVanishAtTheGeneratorRoots) {
    std::mt19937 rng(5);
    const std::pair<int, int> fields[] = {{6, 67}, {8, 301}, {10, 1033}, {12, 4201}};
    for (const auto& [wordSize, polynomial] : fields) {
        for (const auto& [k, e] : {std::pair{3, 5}, {23, 9}, {24, 9}, {60, 61}, {200, 40}}) {
            // A code word must be shorter than the field. In the 6-bit field this skips K 60 with
            // E 61 and K 200 with E 40.
            if (k + e >= (1 << wordSize)) continue;
            TReedSolomon coder;
            coder.SetField(wordSize);
            std::vector<int> data(k);
            for (int& word : data) word = static_cast<int>(rng() % (1u << wordSize));
            std::copy(data.begin(), data.end(), coder.Words());
            coder.ComputeCheckWords({e, k, k + e});
            const std::string label = std::to_string(wordSize) + " bits, K " + std::to_string(k) +
                                      ", E " + std::to_string(e);
            EXPECT_EQ(std::vector<int>(coder.Words(), coder.Words() + k), data) << label;
            // Starting at 1 and multiplying by 2 each pass gives the roots a^1, a^2 and so on up
            // to a^E.
            int root = 1;
            for (int j = 1; j <= e; ++j) {
                root = Multiply(root, 2, wordSize, polynomial);
                int value = 0;
                // Horner's rule reads the first word as the highest-order coefficient.
                for (int i = 0; i < k + e; ++i)
                    value = Multiply(value, root, wordSize, polynomial) ^ coder.Words()[i];
                EXPECT_EQ(value, 0) << label << ", root " << j;
            }
        }
    }
}

// The generators (and, in fields of up to 8 bits, their product rows) are built on first use and
// shared: threads that all meet them first get the same code words as one thread alone.
TEST(ReedSolomon, ThreadsBuildingTheGeneratorsAtOnceGetTheSameWords) {
    // Each of the threads computes E from 100 to 199 over 40 data words, meeting those generators
    // for the first time together.
    constexpr int kData = 40;
    constexpr int kFirstCount = 100;
    constexpr int kCounts = 100;
    auto codeWords = [](int wordSize, int e) {
        TReedSolomon coder;
        coder.SetField(wordSize);
        for (int i = 0; i < kData; ++i) coder.Words()[i] = (i * 91 + e) % (1 << wordSize);
        coder.ComputeCheckWords({e, kData, kData + e});
        return std::vector<int>(coder.Words() + kData, coder.Words() + kData + e);
    };
    // The 8-bit run covers the product-row path and the 10-bit run covers the path without it.
    for (const int wordSize : {8, 10}) {
        std::vector<std::vector<std::vector<int>>> results(4);
        std::vector<std::thread> threads;
        threads.reserve(results.size());
        // Each thread appends only to its own result, so the only shared state is inside
        // TReedSolomon.
        for (auto& result : results)
            threads.emplace_back([&result, &codeWords, wordSize] {
                for (int e = kFirstCount; e < kFirstCount + kCounts; ++e)
                    result.push_back(codeWords(wordSize, e));
            });
        for (std::thread& thread : threads) thread.join();
        for (int e = kFirstCount; e < kFirstCount + kCounts; ++e) {
            // The single-thread reference is computed after the join, once the tables are already
            // built.
            const std::vector<int> alone = codeWords(wordSize, e);
            for (const auto& result : results)
                EXPECT_EQ(result[e - kFirstCount], alone) << "m " << wordSize << " E " << e;
        }
    }
}

} // namespace
} // namespace lumetra
