#include "RestartLedger.h"

#include "BreakPlan.h"

namespace breaker {

bool RestartResult::betterThan(const RestartResult& other) const {
    if (judgedBits && other.judgedBits && *judgedBits != *other.judgedBits) {
        return *judgedBits < *other.judgedBits;
    }
    return bits < other.bits;
}

RestartLedger::RestartLedger(std::vector<std::size_t> shapes, unsigned agreeing,
                             std::size_t patience, bool untilSeenTwice, std::size_t maxRestarts)
    : shapes_(std::move(shapes)), agreeing_(agreeing), patience_(patience),
      untilSeenTwice_(untilSeenTwice), results_(maxRestarts) {}

void RestartLedger::record(std::uint64_t number, RestartResult result) {
    const std::lock_guard lock(mutex_);
    results_[number] = std::move(result);
    while (!done_ && prefix_ < results_.size() && results_[prefix_]) {
        take(*results_[prefix_++]);
        const bool patient =
            prefix_ - bestAt_ >= patience_ + bestAt_ && (!untilSeenTwice_ || agreement_ >= 2);
        done_ = agreement_ >= agreeing_ || patient;
    }
    decided_.store(done_);
}

// A restart agrees with the best when it found the same grille in any quarter turn or
// direction; the better of those readings stays the best.
void RestartLedger::take(const RestartResult& next) {
    if (agreement_ > 0 && sameGrille(shapes_[next.scorer], next.scored.key, shapes_[best_.scorer],
                                     best_.scored.key)) {
        ++agreement_;
        if (next.betterThan(best_)) {
            best_ = next;
        }
    } else if (agreement_ == 0 || next.betterThan(best_)) {
        best_ = next;
        bestAt_ = prefix_;
        agreement_ = 1;
    }
}

std::vector<RankedKeys> RestartLedger::ranked(std::size_t scorers, std::size_t keep) const {
    const std::lock_guard lock(mutex_);
    std::vector<RankedKeys> ranked(scorers, RankedKeys(keep));
    const std::size_t end = done_ ? prefix_ : results_.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (results_[i]) {
            ranked[results_[i]->scorer].add(results_[i]->scored.cost, results_[i]->scored.key);
        }
    }
    return ranked;
}

std::optional<RestartResult> RestartLedger::best() const {
    const std::lock_guard lock(mutex_);
    if (agreement_ == 0) {
        return std::nullopt;
    }
    return best_;
}

} // namespace breaker
