// The content of a word-pair file (see WordPairFormat.h) as lists: words with their counts, the
// pairs and the triples seen. It lays them out as the file holds them, checking nothing but that
// they fit: the builder writes sound tables; the tests also write unsound ones for the reader to
// refuse.
#pragma once

#include "WordPairFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace langmodel {

struct WordPairTables {
    struct Pair {
        std::uint32_t first;
        std::uint32_t next;
        std::uint32_t count;
    };
    std::vector<std::string> words; // words[0] is kSentenceStart
    std::vector<std::uint32_t> counts;
    std::vector<Pair> pairs; // in increasing order of first, then next
    struct Triple {
        std::uint32_t pair; // the index in pairs of the first two words
        std::uint32_t third;
        std::uint32_t count;
    };
    std::vector<Triple> triples; // in increasing order of pair, then third

    // The unpacked content; std::length_error when it would exceed kMaxWordPairBytes.
    std::vector<std::uint8_t> content() const;
    // The whole file: header and packed content.
    std::vector<std::uint8_t> file() const;
    // The header of a file of that unpacked content.
    static WordPairHeader headerOf(const std::vector<std::uint8_t>& content);
};

} // namespace langmodel
