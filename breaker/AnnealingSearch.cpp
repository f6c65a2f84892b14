#include "AnnealingSearch.h"

#include "ModelFormat.h"
#include "MoveScorer.h"
#include "RestartLedger.h"
#include "SplitMix64.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace breaker {
namespace {

// Counts the keys a restart scores into the control in batches, and looks at the stop
// conditions once a batch.
class KeyCounter {
public:
    // decided, if given, is set once the search has decided: the restart is not needed.
    KeyCounter(SearchControl& control, const std::atomic<bool>* decided)
        : control_(control), decided_(decided) {}
    KeyCounter(const KeyCounter&) = delete;
    KeyCounter& operator=(const KeyCounter&) = delete;
    ~KeyCounter() { control_.addKeys(pending_); }

    // Counts one key scored; false once the search is to stop.
    bool count() {
        if (++pending_ == kKeysBetweenChecks) {
            control_.addKeys(pending_);
            pending_ = 0;
            stopped_ = stopped_ || control_.shouldStop() ||
                       (decided_ != nullptr && decided_->load(std::memory_order_relaxed));
        }
        return !stopped_;
    }
    bool stopped() const { return stopped_; }

private:
    // Keys scored between two looks at the stop conditions.
    static constexpr std::uint64_t kKeysBetweenChecks = 1024;

    SearchControl& control_;
    const std::atomic<bool>* decided_;
    std::uint64_t pending_ = 0;
    bool stopped_ = false;
};

// Takes every single-digit change that lowers the cost until none does, or the search stops.
void descend(MoveScorer& moves, KeyCounter& counter) {
    bool improved = true;
    while (improved && !counter.stopped()) {
        improved = false;
        for (std::size_t orbit = 0; orbit < moves.key().size(); ++orbit) {
            const std::uint8_t original = moves.key()[orbit];
            std::uint8_t bestDigit = original;
            std::uint32_t bestCost = moves.cost();
            for (std::uint8_t other = 0; other < 4 && !counter.stopped(); ++other) {
                if (other == original) {
                    continue;
                }
                const std::uint32_t tried = moves.tryDigit(orbit, other);
                counter.count();
                if (tried < bestCost) {
                    bestCost = tried;
                    bestDigit = other;
                }
            }
            if (bestDigit != original) {
                moves.tryDigit(orbit, bestDigit);
                moves.accept();
                improved = true;
            }
        }
    }
}

// Looks for a change of the two orbits' digits together that lowers the cost, and takes it.
bool mendPair(MoveScorer& moves, KeyCounter& counter, std::size_t first, std::size_t second) {
    const std::uint8_t firstDigit = moves.key()[first];
    const std::uint8_t secondDigit = moves.key()[second];
    const std::uint32_t before = moves.cost();
    for (std::uint8_t one = 0; one < 4 && !counter.stopped(); ++one) {
        if (one == firstDigit) {
            continue;
        }
        moves.tryDigit(first, one);
        moves.accept();
        for (std::uint8_t other = 0; other < 4 && counter.count(); ++other) {
            if (other != secondDigit && moves.tryDigit(second, other) < before) {
                moves.accept();
                return true;
            }
        }
        moves.tryDigit(first, firstDigit);
        moves.accept();
    }
    return false;
}

// A number in [0, 1) from the top 53 bits of a draw.
double unit(cipher::SplitMix64& random) {
    return static_cast<double>(random.next() >> 11) * 0x1.0p-53;
}

} // namespace

std::uint64_t AnnealingSettings::steps(std::size_t orbits) const {
    const double growth =
        std::pow(static_cast<double>(orbits) / static_cast<double>(kOrbitsAtBaseSteps), 1.5);
    const double perOrbit = stepsPerOrbit * std::clamp(growth, 1.0, kMaxStepsFactor);
    return static_cast<std::uint64_t>(perOrbit) * orbits;
}

ScoredKey AnnealingSearch::restart(const KeyScorer& scorer, SearchControl& control,
                                   const AnnealingSettings& settings, std::uint64_t number,
                                   const std::atomic<bool>* decided) {
    cipher::SplitMix64 random(settings.seed + number * 0x9E3779B97F4A7C15ULL);
    const auto orbits = static_cast<std::uint32_t>(scorer.layout().orbitCount());
    Key start(orbits);
    for (auto& digit : start) {
        digit = static_cast<std::uint8_t>(random.below(4));
    }
    MoveScorer moves(scorer, std::move(start));
    ScoredKey best{moves.cost(), moves.key()};
    const std::uint64_t steps = settings.steps(orbits);
    const double startTemperature = settings.startTemperatureBits * langmodel::kCostScale;
    KeyCounter counter(control, decided);
    for (std::uint64_t step = 0; step < steps && !counter.stopped(); ++step) {
        const double temperature =
            startTemperature * (1.0 - static_cast<double>(step) / static_cast<double>(steps));
        const auto orbit = static_cast<std::size_t>(random.below(orbits));
        const std::uint8_t old = moves.key()[orbit];
        const auto digit = static_cast<std::uint8_t>((old + 1 + random.below(3)) & 3);
        const std::uint32_t tried = moves.tryDigit(orbit, digit);
        counter.count();
        const double delta = static_cast<double>(tried) - static_cast<double>(moves.cost());
        if (delta <= 0 || (temperature > 0 && unit(random) < std::exp(-delta / temperature))) {
            moves.accept();
            if (moves.cost() < best.cost) {
                best = {moves.cost(), moves.key()};
            }
        }
    }
    MoveScorer polished(scorer, std::move(best.key));
    descend(polished, counter);
    return {polished.cost(), polished.key()};
}

ScoredKey AnnealingSearch::polish(const KeyScorer& scorer, SearchControl& control, Key key) {
    MoveScorer moves(scorer, std::move(key));
    KeyCounter counter(control, nullptr);
    bool improved = true;
    while (improved && !counter.stopped()) {
        descend(moves, counter);
        improved = false;
        for (std::size_t first = 0; first < moves.key().size() && !counter.stopped(); ++first) {
            for (std::size_t second = first + 1; second < moves.key().size(); ++second) {
                improved = mendPair(moves, counter, first, second) || improved;
            }
        }
    }
    return {moves.cost(), moves.key()};
}

AnnealedKeys AnnealingSearch::run(const std::vector<const KeyScorer*>& scorers,
                                  const std::vector<std::size_t>& shapes, SearchControl& control,
                                  unsigned threads, std::size_t keep,
                                  const AnnealingSettings& settings, const RestartJudge& judge) {
    const std::size_t maxRestarts = settings.maxRestarts * scorers.size();
    std::size_t orbits = 0;
    for (const auto* scorer : scorers) {
        orbits = std::max(orbits, scorer->layout().orbitCount());
    }
    const std::size_t patience =
        settings.patience * scorers.size() * std::max<std::size_t>(1, orbits / kOrbitsPerPatience);
    RestartLedger ledger(shapes, settings.agreeing, patience, settings.untilSeenTwice, maxRestarts);
    std::atomic<std::uint64_t> next{0};
    control.runWorkers(threads, [&](unsigned) {
        while (!ledger.decided() && !control.shouldStop()) {
            const std::uint64_t number = next.fetch_add(1);
            if (number >= maxRestarts) {
                break;
            }
            const std::size_t which = number % scorers.size();
            const KeyScorer& scorer = *scorers[which];
            ScoredKey scored = restart(scorer, control, settings, number, &ledger.decided());
            const double bits = LanguageModel::bitsPerSymbol(scored.cost, scorer.plainLength());
            if (!ledger.decided()) {
                control.offer(bits, [&] { return scorer.plaintext(scored.key); });
            }
            std::optional<double> judged;
            if (judge && !ledger.decided()) {
                judged = judge(which, scored);
            }
            ledger.record(number, {which, std::move(scored), bits, judged});
            control.addDone(1);
        }
    });
    AnnealedKeys keys{ledger.ranked(scorers.size(), keep), std::nullopt};
    if (judge) {
        keys.judgedBest = ledger.best();
    }
    return keys;
}

} // namespace breaker
