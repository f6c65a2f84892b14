// Tries every key of a layout (4^orbits keys, for sides up to 6) on all threads. Keys are
// numbered in base 4, the first orbit's digit least significant; threads take chunks of
// numbers in turn and keep their own best keys by the quick (order-4) cost; those are ranked
// by the full cost at the end.
#pragma once

#include "KeyScorer.h"
#include "RankedKeys.h"
#include "SearchControl.h"

namespace breaker {

class ExhaustiveSearch {
public:
    // The largest number of orbits searched exhaustively.
    static constexpr std::size_t kMaxOrbits = 10;

    static RankedKeys run(const KeyScorer& scorer, SearchControl& control, unsigned threads,
                          std::size_t keep);
};

} // namespace breaker
