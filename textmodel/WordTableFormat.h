// The prepared word list, written at build time and mapped by the breaker as it lies on disk:
// a WordTableHeader, then `slots` slots (uint32 as they lie in memory), then `wordBytes` bytes of
// words. A slot is 0 when free, else 1 + the offset of a word, which is its length in one byte
// followed by its capitals. A word lies in the slot its hash names or in the next free one
// after it (wrapping round); `slots` is a power of two, at least twice the words. The checksum
// is the CRC-32 of everything after the header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace langmodel {

inline constexpr char kWordTableMagic[8] = {'M', 'V', 'W', 'T', '0', '0', '0', '1'};
inline constexpr const char* kWordTableSuffix = "-words.wt";
inline constexpr std::size_t kLongestTableWord = 255;

struct WordTableHeader {
    char magic[8];
    std::uint32_t slots;
    std::uint32_t words;
    std::uint32_t wordBytes;
    std::uint32_t checksum;
};
static_assert(sizeof(WordTableHeader) == 24, "the header is written as it lies in memory");

// FNV-1a of the word's bytes: the slot a word is looked for first is its hash modulo the slots.
std::uint64_t wordHash(std::string_view word);

// The whole file of a table of the words (repeats kept once); a word that is empty or longer than
// kLongestTableWord is left out.
std::vector<std::uint8_t> buildWordTable(const std::vector<std::string>& words);

} // namespace langmodel
