// A letters-only text read as words: the cheapest split into words that follow one another as a
// WordPairModel tells it, each letter that no word covers costing kUnknownLetterBits (and
// telling nothing of the word after it). A message's first word starts a sentence; a cut of a
// text may start and end inside a word, up to kLongestWord letters at either end costing
// kCutLetterBits each. The quarters of a text in the wrong order join words that seldom follow
// each other.
#pragma once

#include "WordPairModel.h"

#include <cstdint>
#include <vector>

namespace breaker {

class WordPairReading {
public:
    enum class Start { Sentence, Anywhere };

    static constexpr double kUnknownLetterBits = 14.0;
    static constexpr double kCutLetterBits = 6.0;
    // Readings kept at each letter: the cheapest ending in so many different words.
    static constexpr std::size_t kKept = 24;

    // letters: letters-only symbols (0 to 25).
    static double bits(const WordPairModel& model, const std::vector<std::uint8_t>& letters,
                       Start start);
};

} // namespace breaker
