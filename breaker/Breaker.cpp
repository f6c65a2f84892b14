#include "Breaker.h"

#include "Judging.h"
#include "KeySearch.h"
#include "LayoutScorers.h"
#include "Shortlist.h"

#include <stdexcept>
#include <thread>

namespace breaker {
namespace {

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
                          request.wordPairs);
    control.reserve(judging.seconds(Shortlist::most(request.top)));
    const std::vector<FoundKey> found = KeySearch::run(plan, scorers, settings, control);
    const bool searchTimedOut = control.timedOut();
    control.reserve(0);
    BreakResult result;
    if (!found.empty()) {
        const auto judged = judging.judge(Shortlist::of(scorers, found, request.top), control);
        result.candidates = Ranking::candidates(plan, judged, request.top);
    }
    result.interrupted = control.interrupted();
    result.timedOut = !result.interrupted && (searchTimedOut || control.timedOut());
    result.keysTried = control.keysTried();
    return result;
}

} // namespace breaker
