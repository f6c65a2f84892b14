// How likely a word is after one or two others within a sentence, from a word-pair file written
// by morvalit-langmodel: interpolated absolute discounting of the triple counts over the pairs'
// and of the pair counts over the words' own shares. The file is used as it unpacks, its words
// looked up in its own hash table. It is taken only when it unpacks to its checksum and every word,
// pair and slot is sound; else a BreakError of one line naming it.
#pragma once

#include "WordPairFormat.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace breaker {

class WordPairModel {
public:
    // The start of a sentence, as the word before its first word.
    static constexpr std::uint32_t kStart = 0;
    // No word known before (after letters that are no word): the word's own share alone.
    static constexpr std::uint32_t kNoWord = UINT32_MAX;
    static constexpr double kDiscount = 0.75;

    explicit WordPairModel(const std::filesystem::path& file);
    // The model of a file's unpacked content; file names it in refusals.
    static WordPairModel fromContent(const std::uint8_t* content, std::size_t size,
                                     const std::filesystem::path& file);

    // The word's number, or kNoWord when the file lacks it.
    std::uint32_t find(std::string_view word) const;
    // -log2 P(word | previous) in bits; word is a number that find gave.
    double bits(std::uint32_t previous, std::uint32_t word) const;
    // -log2 P(word | before, previous); before may be kNoWord.
    double bits(std::uint32_t before, std::uint32_t previous, std::uint32_t word) const;

private:
    WordPairModel() = default;
    // Takes the content in storage_ as the model, or refuses it naming file.
    void take(const std::filesystem::path& file);
    void checkWords(const std::filesystem::path& file);
    void checkPairs(const std::filesystem::path& file);
    void checkTriples(const std::filesystem::path& file) const;
    void checkSlots(const std::filesystem::path& file) const;
    // The index of the pair, or counts_.pairs when the file lacks it.
    std::uint32_t pairIndex(std::uint32_t first, std::uint32_t next) const;
    double pairProbability(std::uint32_t previous, std::uint32_t word) const;
    std::string_view word(std::uint32_t number) const;
    // The number at the word's slot, or kEmptySlot.
    std::uint32_t lookUp(std::string_view text) const;

    const std::uint32_t* numbers(std::size_t offset) const { return storage_.data() + offset; }

    std::vector<std::uint32_t> storage_; // the unpacked content, whole numbers aligned
    std::size_t size_ = 0;               // its bytes
    langmodel::WordPairCounts counts_{};
    // Where each array of the content starts in storage_, in numbers.
    std::size_t wordEnds_ = 0, wordCounts_ = 0, firstPairs_ = 0, nextWords_ = 0, pairCounts_ = 0,
                firstTriples_ = 0, thirdWords_ = 0, tripleCounts_ = 0, slots_ = 0;
    const char* letters() const;

    std::vector<double> shares_;          // per word: its share of all words
    std::vector<std::uint64_t> followed_; // per word: the pairs it starts
};

} // namespace breaker
