// Counts the words of texts and the pairs and triples of words that follow each other within a
// sentence, the first word of each sentence following the sentence start, and writes them as a
// word-pair file, with the triples seen at least kLeastTripleCount times. Sentences end at ".", "!"
// and "?"; words are runs of letters as letters-only texts spell them (Ä as AE), at most
// kLongestWord letters; a longer run is no word and no pair spans it.
#pragma once

#include "WordPairTables.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace langmodel {

class WordPairCounter {
public:
    // Rarer triples tell little beyond their pairs and would swell the file.
    static constexpr std::uint64_t kLeastTripleCount = 2;

    WordPairCounter();

    void add(std::string_view utf8);
    void write(const std::filesystem::path& file) const;
    // What the file holds.
    WordPairTables tables() const;

private:
    void addSentence(std::string_view utf8);
    std::uint32_t number(const std::string& word);

    std::vector<std::string> words_;
    std::vector<std::uint64_t> counts_;
    std::unordered_map<std::string, std::uint32_t> numbers_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint64_t> pairs_;
    std::map<std::array<std::uint32_t, 3>, std::uint64_t> triples_;
};

} // namespace langmodel
