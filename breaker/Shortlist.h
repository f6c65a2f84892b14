// Which keys the search found go on to be judged: each of the kTurnedKeys cheapest in its four
// quarter turns, in both directions where both are searched (the judge tells a grille's
// readings apart better than the search), then the next cheapest until there are enough to
// show. No grille comes twice in one layout.
#pragma once

#include "LayoutScorers.h"

#include <vector>

namespace breaker {

class Shortlist {
public:
    // Keys judged in every quarter turn and direction.
    static constexpr std::size_t kTurnedKeys = 3;

    // found: cheapest first, as KeySearch gives them.
    static std::vector<FoundKey> of(const LayoutScorers& scorers,
                                    const std::vector<FoundKey>& found, std::size_t top);
    // The most keys a shortlist holds.
    static std::size_t most(std::size_t top) { return 8 * kTurnedKeys + top; }
};

} // namespace breaker
