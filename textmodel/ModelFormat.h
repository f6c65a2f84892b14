// The language-model file shared by the builder and the breaker: symbols, layout and costs.
// A model file is a Header, then one zstd frame (with its own checksum) that unpacks to the tables
// of orders 1 to kMaxOrder, each a dense table of one byte per n-gram: the cost -log2 P(last symbol
// | the ones before) in steps of 1/kCostScale bit, capped at 255. The header's checksum is the
// CRC-32 of the unpacked tables. Packed, a model takes about a tenth of its tables' size on disk
// and unpacks in a few milliseconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace langmodel {

inline constexpr char kMagic[8] = {'M', 'V', 'L', 'M', '0', '0', '0', '4'};
inline constexpr int kMaxOrder = 5;
inline constexpr int kCostScale = 8;
inline constexpr std::uint8_t kMaxCost = 255;

// Symbol 0 is the word space (any run of white space, or one punctuation mark or digit);
// symbols 1 to 26 are the letters A to Z. A letters-only model uses the letters alone and
// numbers them 0 to 25.
inline constexpr int kSpace = 0;
inline constexpr int kLetters = 26;

inline constexpr int symbolCount(bool withSpaces) {
    return withSpaces ? kLetters + 1 : kLetters;
}

inline constexpr std::size_t tableSize(int symbols, int order) {
    std::size_t size = 1;
    for (int i = 0; i < order; ++i) {
        size *= static_cast<std::size_t>(symbols);
    }
    return size;
}

// Offset of the order's table from the end of the header.
inline constexpr std::size_t tableOffset(int symbols, int order) {
    std::size_t offset = 0;
    for (int k = 1; k < order; ++k) {
        offset += tableSize(symbols, k);
    }
    return offset;
}

inline constexpr std::size_t tablesSize(int symbols) {
    return tableOffset(symbols, kMaxOrder + 1);
}

struct Header {
    char magic[8];
    std::uint32_t symbols;
    std::uint32_t maxOrder;
    std::uint32_t checksum;
    std::uint32_t reserved; // 0
};
static_assert(sizeof(Header) == 24, "the header is written as it lies in memory");

// The largest file a model of so many symbols may be: its tables cannot pack to more.
inline constexpr std::size_t maxFileSize(int symbols) {
    return sizeof(Header) + tablesSize(symbols) + tablesSize(symbols) / 64 + 4096;
}

// CRC-32 (zlib's) of the tables.
std::uint32_t tablesChecksum(const std::uint8_t* tables, std::size_t size);

// The tables packed as one zstd frame.
std::vector<std::uint8_t> packTables(const std::vector<std::uint8_t>& tables);
// Unpacks the first size bytes of the tables from a packed frame into tables; with whole,
// the frame must also end there. False when the frame is damaged or of another length.
bool unpackTables(const std::vector<std::uint8_t>& packed, std::uint8_t* tables, std::size_t size,
                  bool whole);

// The model file name for a language code and a text form, e.g. "de-spaces.lm".
inline constexpr const char* kSpacesSuffix = "-spaces.lm";
inline constexpr const char* kLettersSuffix = "-letters.lm";

} // namespace langmodel
