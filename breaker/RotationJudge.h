// Word evidence for telling the four quarter turns of a key apart. The turns read the same
// four quarters in cyclic order and differ in one join: only the true order leaves every word
// whole, a false join glues the end of the text to its start. With word spaces, each whole
// word (not the first or last, which may be cut) that the word list lacks costs
// kUnknownWordBits; letters only, each letter that no listed word of 3 to 24 letters covers
// (the best cover, by dynamic programming) costs kUncoveredLetterBits, except up to eight
// letters at either end, which may be part of a cut word. The end glued to the start is a
// join only a false turn makes whole: a listed word longer than kGluedWordFree letters across
// it costs kGluedLetterBits per letter beyond (with word spaces, the last word glued to the
// first must be that word).
#pragma once

#include "WordSet.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace breaker {

class RotationJudge {
public:
    static constexpr double kUnknownWordBits = 4.0;
    // Short words are nearly all listed: an unknown one of up to kShortWord letters is most
    // likely a piece of a cut word.
    static constexpr std::size_t kShortWord = 3;
    static constexpr double kUnknownShortWordBits = 10.0;
    static constexpr double kUncoveredLetterBits = 1.0;
    static constexpr std::size_t kGluedWordFree = 5;
    static constexpr double kGluedLetterBits = 2.0;

    // Reads a word list, one word a line (e.g. /usr/share/dict/ngerman), each word in the
    // spellings of WordSpellings. Throws BreakError of kind ModelUnusable when the file cannot
    // be read.
    // With stop set (Ctrl+C, say), reading ends early with the words read so far: the search
    // that follows stops at once.
    explicit RotationJudge(const std::filesystem::path& wordList,
                           const std::atomic<bool>* stop = nullptr);
    // The words of a table prepared from such a list (see WordSet::open).
    explicit RotationJudge(WordSet words);

    // Debian's word list for a language code ("de": ngerman, "en": american-english); none
    // for the other languages.
    static std::optional<std::filesystem::path> wordListFor(const std::string& language);

    // Extra cost in bits of a decryption in model symbols.
    double penaltyBits(const std::vector<std::uint8_t>& symbols, bool withSpaces) const;
    // The same for a message, whose words are all whole: entry i for the message that is the
    // first i symbols (the rest being padding). With word spaces every word of two letters or
    // more that the list lacks costs kUnknownWordBits (kUnknownShortWordBits if short); letters
    // only, every letter that no listed word covers costs kUncoveredLetterBits.
    std::vector<double> messagePenalties(const std::vector<std::uint8_t>& symbols,
                                         bool withSpaces) const;
    // Letters only: the letters of the listed words of kLeastWordAfterText letters or more that
    // follow one another from symbol from on, each the longest listed there; 0 if none starts
    // there. Random padding starts with such a word about once in two hundred texts.
    std::size_t wordsFrom(const std::vector<std::uint8_t>& symbols, std::size_t from) const;
    static constexpr std::size_t kLeastWordAfterText = 4;

private:
    double unknownWordBits(const std::string& word) const;
    double spacedPenalty(const std::string& letters) const;
    double lettersPenalty(const std::string& letters) const;
    double gluedPenalty(const std::string& text, bool withSpaces) const;

    WordSet words_;
};

} // namespace breaker
