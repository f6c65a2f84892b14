// Tries every key of a layout (4^orbits keys, for sides up to 6) on all threads. Keys are
// numbered in base 4, the first orbit's digit least significant; threads take chunks of
// numbers in turn. A key's cells for each position are bit sets joined from per-digit tables,
// read in ascending order; its quick (order-4) cost stops as soon as it cannot enter the
// thread's list of best keys. The threads' lists are merged by the quick cost, ties broken by
// key, into one screened list that no thread count changes; the full cost ranks that list.
#pragma once

#include "KeyScorer.h"
#include "RankedKeys.h"
#include "SearchControl.h"

namespace breaker {

class ExhaustiveSearch {
public:
    // The largest number of orbits searched exhaustively (a block of at most 64 cells).
    static constexpr std::size_t kMaxOrbits = 10;

    static RankedKeys run(const KeyScorer& scorer, SearchControl& control, unsigned threads,
                          std::size_t keep);
};

} // namespace breaker
