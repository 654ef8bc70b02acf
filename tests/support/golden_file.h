#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

// Golden files: one "name value" line per case, written once from a known good build. A test
// compares what the code makes now with them, so a faster path must give the same bytes.
namespace lumetra::testing {

// FNV-1a, 64 bits, as 16 hex digits: a stand-in for outputs too large to keep whole.
inline std::string Digest(std::string_view bytes) {
    uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : bytes) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 0x100000001B3u;
    }
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
}

inline std::string Digest(std::span<const uint8_t> bytes) {
    return Digest({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

inline std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        text += kDigits[static_cast<uint8_t>(c) >> 4];
        text += kDigits[static_cast<uint8_t>(c) & 15];
    }
    return text;
}

// The cases of a golden file by name; empty when the file cannot be read.
inline std::map<std::string, std::string> ReadGoldenFile(const std::string& path) {
    std::map<std::string, std::string> cases;
    std::ifstream in(path);
    std::string name;
    std::string value;
    while (in >> name >> value) cases[name] = value;
    return cases;
}

// A golden file's cases, compared one by one; Compared() counts them, so that a test can tell it
// met every case in the file.
class GoldenCases {
public:
    explicit GoldenCases(const std::string& path) : cases_(ReadGoldenFile(path)) {}

    bool Empty() const { return cases_.empty(); }
    int Size() const { return static_cast<int>(cases_.size()); }
    int Compared() const { return compared_; }

    // Whether the file holds `value` for `name`; a failure shows the line the file would need.
    ::testing::AssertionResult Matches(const std::string& name, const std::string& value) {
        ++compared_;
        const auto expected = cases_.find(name);
        if (expected != cases_.end() && expected->second == value)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "golden: " << name << " " << value;
    }

private:
    std::map<std::string, std::string> cases_;
    int compared_ = 0;
};

} // namespace lumetra::testing
