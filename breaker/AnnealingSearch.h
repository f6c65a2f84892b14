// Simulated annealing over the quadrant key, with independent restarts on all threads.
//
// One restart starts from a random key and makes AnnealingSettings::steps(orbits) moves; a move
// gives one orbit another digit, i.e. moves its four holes to the next places of the orbit. A move
// that lowers the cost is taken; one that raises it by delta with probability exp(-delta/T),
// T falling linearly from the starting temperature to zero. A greedy pass over every single
// change ends the restart at a local minimum. A move is scored by the n-grams it changes
// (MoveScorer).
//
// Restart r draws from SplitMix64(seed + r * golden ratio), whichever thread runs it, and the
// stop rule looks only at restarts 0..R in order: the search ends after the first R at which
// the grille of the best key among them (the cheapest, or given a judge the one it judges best)
// was returned by `agreeing` restarts, in any
// quarter turn and either direction (a grille's eight readings are found about as often, and
// the judge weighs them all), or at which the restarts since the cheapest came outnumber those
// before it by `patience` per layout, for every kOrbitsPerPatience orbits of the largest
// layout (on padded texts restarts often agree on the text and differ in the padding). With
// `untilSeenTwice` (a search given time) patience ends it only once a second restart returned
// the cheapest grille: a grille found once is a guess. So a seed gives the same result on any
// number of threads, unless the time limit or an interrupt ends it first. Restarts still
// running when the search has decided stop there: they come after R and are not counted.
#pragma once

#include "KeyScorer.h"
#include "RankedKeys.h"
#include "RestartLedger.h"
#include "SearchControl.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

namespace breaker {

// The seed of a search that is given none.
inline constexpr std::uint64_t kDefaultSeed = 1;

struct AnnealingSettings {
    // A layout of more orbits than this makes more moves per orbit in a restart.
    static constexpr std::size_t kOrbitsAtBaseSteps = 16;
    static constexpr double kMaxStepsFactor = 5.0;

    std::uint64_t seed = kDefaultSeed;
    unsigned stepsPerOrbit = 600;
    double startTemperatureBits = 20.0;
    unsigned agreeing = 3;
    std::size_t patience = 16;
    unsigned maxRestarts = 2000;
    bool untilSeenTwice = false;

    // The moves of one restart: stepsPerOrbit per orbit up to kOrbitsAtBaseSteps orbits (side
    // 8); beyond, per orbit in proportion to (orbits / kOrbitsAtBaseSteps)^1.5, at most
    // kMaxStepsFactor times as many (from side 14 on). Longer restarts find a larger grille far
    // more often, so fewer are needed.
    std::uint64_t steps(std::size_t orbits) const;
};

// The judge's bits per character of a restart's key in scorer s's layout (see
// RestartResult::judgedBits); called from the search threads.
using RestartJudge = std::function<double(std::size_t scorer, const ScoredKey& scored)>;

// Each layout's keys, and given a judge the restart it judged best.
struct AnnealedKeys {
    std::vector<RankedKeys> ranked;
    std::optional<RestartResult> judgedBest;
};

class AnnealingSearch {
public:
    static constexpr std::size_t kOrbitsPerPatience = 16;

    // Searches several layouts at once, restart r on layout r mod count. shapes[s] numbers
    // scorer s's shape (see SearchLayout::shape); judge may be empty.
    static AnnealedKeys run(const std::vector<const KeyScorer*>& scorers,
                            const std::vector<std::size_t>& shapes, SearchControl& control,
                            unsigned threads, std::size_t keep, const AnnealingSettings& settings,
                            const RestartJudge& judge = {});

    // One restart, returning its final key and cost. It ends early, with the best key so far,
    // when the search stops or decided (if given) is set.
    static ScoredKey restart(const KeyScorer& scorer, SearchControl& control,
                             const AnnealingSettings& settings, std::uint64_t number,
                             const std::atomic<bool>* decided = nullptr);

    // Takes every change of one orbit's digit, or of two orbits' digits together, that lowers
    // the cost, until none does or the search stops: a restart can end where two orbits are
    // wrong and neither alone can be mended.
    static ScoredKey polish(const KeyScorer& scorer, SearchControl& control, Key key);
};

} // namespace breaker
