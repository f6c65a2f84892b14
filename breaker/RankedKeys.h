// The best few distinct keys seen, cheapest first; ties go to the lexicographically smaller
// key, so that merging the lists of several threads gives the same result in any order.
#pragma once

#include "GrilleLayout.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace breaker {

struct ScoredKey {
    std::uint32_t cost = 0;
    Key key;
    bool operator<(const ScoredKey& other) const {
        return cost != other.cost ? cost < other.cost : key < other.key;
    }
};

class RankedKeys {
public:
    explicit RankedKeys(std::size_t capacity) : capacity_(capacity) {}

    // The highest cost that could still enter the list.
    std::uint32_t limit() const {
        return entries_.size() < capacity_ ? std::numeric_limits<std::uint32_t>::max()
                                           : entries_.back().cost;
    }
    bool admits(std::uint32_t cost) const { return cost <= limit(); }
    void add(std::uint32_t cost, const Key& key);
    void merge(const RankedKeys& other);

    const std::vector<ScoredKey>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    const ScoredKey& best() const { return entries_.front(); }

private:
    std::size_t capacity_;
    std::vector<ScoredKey> entries_;
};

} // namespace breaker
