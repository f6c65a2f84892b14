#include "Breaker.h"

#include "Judging.h"
#include "KeySearch.h"
#include "LayoutScorers.h"
#include "Shortlist.h"

#include <stdexcept>
#include <thread>

namespace breaker {
namespace {

// What the seed of each new round of a search for a crib moves by.
constexpr std::uint64_t kRoundSeedStep = 0x9E3779B97F4A7C15ULL;

KeySearchSettings searchSettings(const BreakRequest& request) {
    return {request.seed,
            request.threads != 0 ? request.threads
                                 : std::max(1U, std::thread::hardware_concurrency()),
            request.timeLimitSeconds > 0};
}

} // namespace

BreakResult Breaker::run(const BreakPlan& plan, const BreakRequest& request) {
    if (request.model == nullptr || request.model->withSpaces() != plan.withWordSpaces()) {
        throw std::logic_error("a break needs a language model of its texts' kind");
    }
    const KeySearchSettings settings = searchSettings(request);
    SearchControl control(request.interrupt, request.timeLimitSeconds, request.onProgress);
    const LayoutScorers scorers(plan, *request.model);
    const Judging judging(plan, scorers, *request.model, request.spacedModel, request.judge,
                          request.wordPairs, request.settings);
    // given a crib and time, the search starts again, with other seeds, while no key holds it
    const bool untilCribHolds = !plan.crib().empty() && request.timeLimitSeconds > 0;
    std::vector<JudgedKey> judged;
    bool searchTimedOut = false;
    for (std::uint64_t round = 0;; ++round) {
        KeySearchSettings roundSettings = settings;
        roundSettings.seed = settings.seed + round * kRoundSeedStep;
        control.reserve(judging.seconds(Shortlist::most(request.top)));
        const std::vector<FoundKey> found = KeySearch::run(plan, scorers, roundSettings, control);
        searchTimedOut = control.timedOut();
        control.reserve(0);
        if (!found.empty()) {
            judged = judging.judge(Shortlist::of(scorers, found, request.top), control);
        }
        if (!judged.empty() || !untilCribHolds || control.shouldStop()) {
            break;
        }
    }
    BreakResult result;
    result.candidates =
        Ranking::candidates(plan, judged, request.top, request.settings.wordPairWeight);
    result.interrupted = control.interrupted();
    result.timedOut = !result.interrupted && (searchTimedOut || control.timedOut());
    result.keysTried = control.keysTried();
    return result;
}

} // namespace breaker
