#include "WordSpacing.h"

#include "ModelFormat.h"

#include <algorithm>
#include <limits>

namespace breaker {
namespace {

constexpr auto kSymbols = static_cast<std::size_t>(langmodel::symbolCount(true));

double inBits(std::uint32_t cost) {
    return static_cast<double>(cost) / langmodel::kCostScale;
}

} // namespace

bool WordSpacing::State::endsInSpace() const {
    return length > 0 && context % kSymbols == static_cast<std::size_t>(langmodel::kSpace);
}

WordSpacing::WordSpacing(const LanguageModel& model, const std::vector<std::uint8_t>& letters,
                         Start start)
    : model_(model) {
    State first;
    if (start == Start::Sentence) {
        first = then(then(first, langmodel::kSpace), langmodel::kSpace);
        first.cost = 0;
    }
    std::vector<State> states{first};
    std::vector<State> next;
    record(states);
    for (const std::uint8_t symbol : letters) {
        const int letter = symbol + 1; // the spaced model's letters follow its word space
        next.clear();
        for (const State& state : states) {
            keep(next, then(state, letter));
            if (!state.endsInSpace()) {
                keep(next, then(then(state, langmodel::kSpace), letter));
            }
        }
        states.swap(next);
        record(states);
    }
}

void WordSpacing::record(const std::vector<State>& states) {
    auto open = std::numeric_limits<std::uint32_t>::max();
    auto closed = open;
    for (const State& state : states) {
        open = std::min(open, state.cost);
        closed = std::min(closed,
                          state.endsInSpace() ? state.cost : then(state, langmodel::kSpace).cost);
    }
    open_.push_back(inBits(open));
    closed_.push_back(inBits(closed));
}

WordSpacing::State WordSpacing::then(const State& state, int symbol) const {
    const std::size_t index = state.context * kSymbols + static_cast<std::size_t>(symbol);
    State result;
    result.cost = state.cost + model_.cost(state.length + 1, index);
    result.length = std::min(state.length + 1, langmodel::kMaxOrder - 1);
    result.context = index % langmodel::tableSize(langmodel::symbolCount(true), result.length);
    return result;
}

void WordSpacing::keep(std::vector<State>& states, const State& state) {
    for (State& kept : states) {
        if (kept.context == state.context && kept.length == state.length) {
            kept.cost = std::min(kept.cost, state.cost);
            return;
        }
    }
    states.push_back(state);
}

} // namespace breaker
