// The best few distinct keys seen, cheapest first; ties go to the lexicographically smaller
// key, so that merging the lists of several threads gives the same result in any order.
#pragma once

#include "GrilleLayout.h"

#include <cstdint>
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

    // Whether a key of this cost could still enter the list.
    bool admits(std::uint32_t cost) const {
        return entries_.size() < capacity_ || cost <= entries_.back().cost;
    }
    bool full() const { return entries_.size() >= capacity_; }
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
