// Finds the grille and plaintext of turning-grille ciphertexts alone, one text or several
// written with one grille and broken together. A break passes its stages once: the plan
// (BreakPlan: the texts checked, the layouts to search), the search (KeySearch: every side that
// fits each text and every direction, exhaustively up to 4^10 keys, by simulated annealing
// beyond, the keys ranked by the language model's bits per character), the shortlist
// (Shortlist: the best three keys in their four quarter turns and both directions, and the
// next best), the judging (Judging: each decryption again as a message, the crib required, the
// best key's digits changed one at a time while the judge reads a better message) and
// the ranking (Ranking: the candidates by that judged figure).
#pragma once

#include "AnnealingSearch.h"
#include "BreakPlan.h"
#include "JudgeSettings.h"
#include "LanguageModel.h"
#include "Ranking.h"
#include "SearchControl.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace breaker {

class RotationJudge;
class WordPairModel;

// How a planned break is run: its models and its search.
struct BreakRequest {
    const LanguageModel* model = nullptr; // of the plan's kind: with word spaces or letters only
    const RotationJudge* judge = nullptr; // optional word evidence
    // Letters only, optional: the language's model with word spaces, which the judging reads
    // the decryptions with (see MessageJudge).
    const LanguageModel* spacedModel = nullptr;
    // Letters only with the spaced model, optional: the language's word pairs, which tell the
    // readings of a grille apart when a single text is broken (see Ranking).
    const WordPairModel* wordPairs = nullptr;
    JudgeSettings settings; // those of the model's language (see JudgeSettings::of)
    std::size_t top = 3;
    std::uint64_t seed = kDefaultSeed;
    double timeLimitSeconds = 0; // 0: no limit
    unsigned threads = 0;        // 0: every core
    const std::atomic<bool>* interrupt = nullptr;
    std::function<void(const Progress&)> onProgress;
};

struct BreakResult {
    std::vector<Candidate> candidates;
    bool interrupted = false;
    bool timedOut = false;
    std::uint64_t keysTried = 0;
};

class Breaker {
public:
    // The request's model must be of the plan's kind (a std::logic_error otherwise).
    static BreakResult run(const BreakPlan& plan, const BreakRequest& request);
};

} // namespace breaker
