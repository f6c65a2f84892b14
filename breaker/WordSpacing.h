// A letters-only text with word spaces placed where a model with word spaces finds them cheapest:
// for each prefix, the cost of its cheapest spacing, and of that spacing followed by a
// word space. A cut of a text may start anywhere, inside a word or after a space; a message
// starts as a sentence does, after a mark and a space, which the model reads as two word
// spaces.
#pragma once

#include "LanguageModel.h"

#include <cstdint>
#include <vector>

namespace breaker {

class WordSpacing {
public:
    enum class Start { Anywhere, Sentence };

    // letters: letters-only symbols (0 to 25); model: a model with word spaces.
    WordSpacing(const LanguageModel& model, const std::vector<std::uint8_t>& letters, Start start);

    // In bits, for i = 0 to the number of letters: the first i letters read, and read with a
    // word space after them.
    const std::vector<double>& open() const { return open_; }
    const std::vector<double>& closed() const { return closed_; }

private:
    // The last symbols read (up to four, the oldest most significant) and their cost.
    struct State {
        std::size_t context = 0;
        int length = 0;
        std::uint32_t cost = 0;
        bool endsInSpace() const;
    };
    State then(const State& state, int symbol) const;
    static void keep(std::vector<State>& states, const State& state);
    void record(const std::vector<State>& states);

    const LanguageModel& model_;
    std::vector<double> open_;
    std::vector<double> closed_;
};

} // namespace breaker
