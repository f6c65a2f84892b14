// The judging of a break: each shortlisted key's decryptions judged again as messages (see
// MessageJudge), each text as a message of its own; a key none of whose texts holds the crib
// is left out. Letters only, judging reads with the model with word spaces and, for a single
// text, the word pairs, where the plan asks for them and they are given.
#pragma once

#include "LayoutScorers.h"
#include "MessageJudge.h"
#include "SearchControl.h"

#include <optional>
#include <string>
#include <vector>

namespace breaker {

// A key judged: its texts' decryptions, their cost in bits as messages and their word-pair bits
// (see MessageJudge), and their length in all.
struct JudgedKey {
    FoundKey found;
    std::vector<std::u32string> plaintexts;
    double bits = 0;
    double wordPairBits = 0;
    std::size_t length = 0;
    // per plaintext, the characters before its padding (see MessageJudge::read)
    std::vector<std::size_t> messageLengths;
};

class Judging {
public:
    // model: of the plan's kind; the others may be null.
    Judging(const BreakPlan& plan, const LayoutScorers& scorers, const LanguageModel& model,
            const LanguageModel* spacedModel, const RotationJudge* words,
            const WordPairModel* wordPairs, const JudgeSettings& settings);

    // About how long judging this many keys takes: that of the first layout's identity key
    // that many times.
    double seconds(std::size_t keys) const;
    // The keys holding the crib, judged in their order; after a stop only the first.
    std::vector<JudgedKey> judge(const std::vector<FoundKey>& keys, SearchControl& control) const;
    JudgedKey judge(const FoundKey& key) const;
    // The judged bits per character of a key, infinite where no text holds the crib.
    double bitsPerCharacter(const FoundKey& key) const;
    // The key the judge reads best of the judged ones, its orbits' digits changed one at a time
    // while the judge reads the decryption as a better message (one that holds the crib), until
    // no change does or the search stops; empty when none of them is better than it.
    std::optional<FoundKey> polishBest(const std::vector<JudgedKey>& judged,
                                       SearchControl& control) const;

private:
    bool holdsCrib(const FoundKey& key) const;

    const BreakPlan& plan_;
    const LayoutScorers& scorers_;
    MessageJudge messages_;
};

} // namespace breaker
