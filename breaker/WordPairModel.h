// How likely a word is after another within a sentence, from a word-pair file written by
// morvalit-langmodel: interpolated absolute discounting of the pair counts over the words'
// own shares. A file is taken only when it unpacks to its checksum and every line is sound;
// else a BreakError of one line naming it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // The model of a file's unpacked text; file names it in refusals.
    static WordPairModel fromText(const std::string& text, const std::filesystem::path& file);

    // The word's number, or kNoWord when the file lacks it.
    std::uint32_t find(std::string_view word) const;
    // -log2 P(word | previous) in bits; word is a number that find gave.
    double bits(std::uint32_t previous, std::uint32_t word) const;

private:
    WordPairModel() = default;
    void parse(const std::string& text, const std::filesystem::path& file);

    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const {
            return std::hash<std::string_view>{}(word);
        }
    };

    std::unordered_map<std::string, std::uint32_t, WordHash, std::equal_to<>> numbers_;
    std::vector<double> shares_;          // per word: its share of all words
    std::vector<std::uint64_t> followed_; // per word: the pairs it starts
    // The pairs in the file's order: those starting with word w are [firstPair_[w],
    // firstPair_[w + 1]), each its next word and count.
    std::vector<std::size_t> firstPair_;
    std::vector<std::uint32_t> next_;
    std::vector<std::uint64_t> pairCounts_;
};

} // namespace breaker
