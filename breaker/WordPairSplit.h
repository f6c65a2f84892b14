// A letters-only text split into words: the cheapest split into words that follow one another as a
// WordPairModel tells it, each after the two before it, each letter that no word covers costing
// kUnknownLetterBits (and telling nothing of the word after it). A message's first word starts a
// sentence; a cut of a text may start anywhere, its first word after no word known. The quarters of
// a text in the wrong order join words that seldom follow each other.
#pragma once

#include "WordPairModel.h"

#include <cstdint>
#include <vector>

namespace breaker {

class WordPairSplit {
public:
    enum class Start { Sentence, Anywhere };

    // Fitted with BreakBench --turns --pair-weights on held-out messages and cuts of the eight
    // languages, letters only: cheap enough that a word the training texts lack, as many are
    // in the smaller corpora, does not outweigh how the known words follow each other.
    static constexpr double kUnknownLetterBits = 5.0;
    // Splits kept at each letter: the cheapest ending in so many different pairs of words.
    static constexpr std::size_t kKept = 24;

    // letters: letters-only symbols (0 to 25).
    static double bits(const WordPairModel& model, const std::vector<std::uint8_t>& letters,
                       Start start);
};

} // namespace breaker
