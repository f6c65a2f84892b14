#include "Breaker.h"

#include "Judging.h"
#include "KeySearch.h"
#include "LayoutScorers.h"
#include "Shortlist.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace breaker {
namespace {

// What the seed of each new round of a search for a crib moves by.
constexpr std::uint64_t kRoundSeedStep = 0x9E3779B97F4A7C15ULL;

KeySearchSettings searchSettings(const BreakRequest& request) {
    KeySearchSettings settings;
    settings.seed = request.seed;
    settings.threads =
        request.threads != 0 ? request.threads : std::max(1U, std::thread::hardware_concurrency());
    settings.givenTime = request.timeLimitSeconds > 0;
    return settings;
}

// The judge's best key polished by the judge, in its quarter turns and directions (as the
// shortlist gives them), added to the judged keys where they are new.
void addPolished(const LayoutScorers& scorers, const Judging& judging, SearchControl& control,
                 std::vector<JudgedKey>& judged) {
    const std::optional<FoundKey> polished = judging.polishBest(judged, control);
    if (!polished) {
        return;
    }
    std::vector<FoundKey> readings;
    for (const FoundKey& reading : Shortlist::of(scorers, {*polished}, 0)) {
        if (std::none_of(judged.begin(), judged.end(), [&](const JudgedKey& known) {
                return known.found.layout == reading.layout && known.found.key == reading.key;
            })) {
            readings.push_back(reading);
        }
    }
    for (JudgedKey& reading : judging.judge(readings, control)) {
        judged.push_back(std::move(reading));
    }
}

} // namespace

BreakResult Breaker::run(const BreakPlan& plan, const BreakRequest& request) {
    if (request.model == nullptr || request.model->withSpaces() != plan.withWordSpaces()) {
        throw std::logic_error("a break needs a language model of its texts' kind");
    }
    SearchControl control(request.interrupt, request.timeLimitSeconds, request.onProgress);
    const LayoutScorers scorers(plan, *request.model);
    const Judging judging(plan, scorers, *request.model, request.spacedModel, request.judge,
                          request.wordPairs, request.settings);
    KeySearchSettings settings = searchSettings(request);
    settings.judge = [&judging](const FoundKey& key) { return judging.bitsPerCharacter(key); };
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
            addPolished(scorers, judging, control, judged);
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
