// The word-pair file shared by the builder and the breaker: how often each word of a language's
// texts follows each other word or starts a sentence. A WordPairHeader, then one zstd frame that
// unpacks to `size` bytes of text whose CRC-32 is `checksum`:
//   a line "WORDS PAIRS";
//   WORDS lines "WORD COUNT", words in capitals A to Z as letters-only texts spell them, the
//   first being "." for the start of a sentence (its count: the sentences);
//   PAIRS lines "FIRST NEXT COUNT", two word numbers (0-based, in the order above, NEXT never 0),
//   in increasing order of FIRST, then NEXT.
#pragma once

#include <cstddef>
#include <cstdint>

namespace langmodel {

inline constexpr char kWordPairMagic[8] = {'M', 'V', 'W', 'P', '0', '0', '0', '2'};
inline constexpr const char* kWordPairsSuffix = "-pairs.wp";
inline constexpr const char* kSentenceStart = ".";
// Words are cut from text, so longer runs of letters are no words.
inline constexpr std::size_t kLongestWord = 24;
// No word-pair file of a language unpacks to more text than this.
inline constexpr std::size_t kMaxWordPairText = std::size_t{64} << 20;

struct WordPairHeader {
    char magic[8];
    std::uint32_t size;
    std::uint32_t checksum;
};
static_assert(sizeof(WordPairHeader) == 16, "the header is written as it lies in memory");

} // namespace langmodel
