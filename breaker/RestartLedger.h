// The annealing's restart results in restart order, and its stop rule over their completed
// prefix (see AnnealingSearch): restarts are ranked by the judge's figure where there is one,
// so that a grille found twice does not end the search while another reads as a better message.
// Thread-safe.
#pragma once

#include "RankedKeys.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace breaker {

struct RestartResult {
    std::size_t scorer = 0;
    ScoredKey scored;
    double bits = 0; // per character, comparable across layouts
    // Where the search has a judge: its bits per character for the decryption as a message
    // (infinite for one without the crib). The judged figure ranks restarts, bits break ties.
    std::optional<double> judgedBits;

    bool betterThan(const RestartResult& other) const;
};

class RestartLedger {
public:
    // shapes[s] numbers scorer s's shape (see SearchLayout::shape): one key names one grille in
    // the scorers of one shape.
    RestartLedger(std::vector<std::size_t> shapes, unsigned agreeing, std::size_t patience,
                  bool untilSeenTwice, std::size_t maxRestarts);

    void record(std::uint64_t number, RestartResult result);
    // Set once the completed prefix has decided the search; later restarts are not needed.
    const std::atomic<bool>& decided() const { return decided_; }
    // Every result of the prefix that decided the search, or of all runs when it never did,
    // ranked per scorer.
    std::vector<RankedKeys> ranked(std::size_t scorers, std::size_t keep) const;
    // The best restart of that prefix (see RestartResult::betterThan); empty before any.
    std::optional<RestartResult> best() const;

private:
    void take(const RestartResult& next);

    std::vector<std::size_t> shapes_;
    unsigned agreeing_;
    std::size_t patience_;
    bool untilSeenTwice_;
    mutable std::mutex mutex_;
    std::vector<std::optional<RestartResult>> results_;
    std::size_t prefix_ = 0;
    std::size_t bestAt_ = 0; // restarts done when the best grille so far came
    RestartResult best_;
    unsigned agreement_ = 0; // restarts that returned the best grille
    bool done_ = false;
    std::atomic<bool> decided_{false};
};

} // namespace breaker
