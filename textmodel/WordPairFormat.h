// The word-pair file shared by the builder and the breaker: how often each word of a language's
// texts follows each other word or starts a sentence, and each frequent pair a third word, laid
// out as the breaker uses it. A
// WordPairHeader, then one zstd frame that unpacks to `size` bytes whose CRC-32 is `checksum`:
//   WordPairCounts, then arrays of 32-bit numbers as they lie in memory:
//   wordEnds[words]        where each word's letters end in the letter block; word 0 is "."
//                          for the start of a sentence, the others capitals A to Z as
//                          letters-only texts spell them;
//   wordCounts[words]      how often each word was seen (word 0: the sentences);
//   firstPairs[words + 1]  the pairs starting with word w are [firstPairs[w], firstPairs[w + 1]);
//   nextWords[pairs]       each pair's next word (never 0), increasing within its first word;
//   pairCounts[pairs]      how often each pair was seen;
//   firstTriples[pairs + 1] the third words after pair p are [firstTriples[p], firstTriples[p +
//   1]); thirdWords[triples]    each triple's third word (never 0), increasing within its pair;
//   tripleCounts[triples]  how often each triple was seen (triples seen less often are left out);
//   slots[hashSlots]       each word's number at the slot of its wordHash (WordTableFormat.h)
//                          modulo hashSlots, or the first empty one after it (kEmptySlot);
//                          hashSlots is a power of two above words;
//   then the letter block, letters bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace langmodel {

inline constexpr char kWordPairMagic[8] = {'M', 'V', 'W', 'P', '0', '0', '0', '4'};
inline constexpr const char* kWordPairsSuffix = "-pairs.wp";
inline constexpr const char* kSentenceStart = ".";
// Words are cut from text, so longer runs of letters are no words.
inline constexpr std::size_t kLongestWord = 24;
// No word-pair file of a language unpacks to more bytes than this.
inline constexpr std::size_t kMaxWordPairBytes = std::size_t{256} << 20;
inline constexpr std::uint32_t kEmptySlot = UINT32_MAX;

struct WordPairHeader {
    char magic[8];
    std::uint32_t size;
    std::uint32_t checksum;
};
static_assert(sizeof(WordPairHeader) == 16, "the header is written as it lies in memory");

struct WordPairCounts {
    std::uint32_t words;
    std::uint32_t pairs;
    std::uint32_t triples;
    std::uint32_t hashSlots;
    std::uint32_t letters;
};
static_assert(sizeof(WordPairCounts) == 20, "the counts are written as they lie in memory");

// The size of the unpacked content of those counts.
inline constexpr std::uint64_t wordPairBytes(const WordPairCounts& counts) {
    return sizeof(WordPairCounts) +
           4 * (3 * std::uint64_t{counts.words} + 1 + 3 * std::uint64_t{counts.pairs} + 1 +
                2 * std::uint64_t{counts.triples} + counts.hashSlots) +
           counts.letters;
}

} // namespace langmodel
