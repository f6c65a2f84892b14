#include "RankedKeys.h"

#include <algorithm>

namespace breaker {

void RankedKeys::add(std::uint32_t cost, const Key& key) {
    if (!admits(cost)) {
        return;
    }
    ScoredKey entry{cost, key};
    const auto place = std::lower_bound(entries_.begin(), entries_.end(), entry);
    if (place != entries_.end() && place->cost == cost && place->key == key) {
        return;
    }
    for (const auto& existing : entries_) {
        if (existing.key == key) {
            return;
        }
    }
    entries_.insert(place, std::move(entry));
    if (entries_.size() > capacity_) {
        entries_.pop_back();
    }
}

void RankedKeys::merge(const RankedKeys& other) {
    for (const auto& entry : other.entries_) {
        add(entry.cost, entry.key);
    }
}

} // namespace breaker
