#include "Judging.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace breaker {
namespace {

MessageJudge messageJudge(const BreakPlan& plan, const LanguageModel& model,
                          const LanguageModel* spacedModel, const RotationJudge* words,
                          const WordPairModel* wordPairs, const JudgeSettings& settings) {
    if (plan.judgesWithSpacedModel() && spacedModel != nullptr) {
        return {model, *spacedModel, words, settings,
                plan.judgesWithWordPairs() ? wordPairs : nullptr};
    }
    return {model, words, settings};
}

} // namespace

Judging::Judging(const BreakPlan& plan, const LayoutScorers& scorers, const LanguageModel& model,
                 const LanguageModel* spacedModel, const RotationJudge* words,
                 const WordPairModel* wordPairs, const JudgeSettings& settings)
    : plan_(plan), scorers_(scorers),
      messages_(messageJudge(plan, model, spacedModel, words, wordPairs, settings)) {}

double Judging::seconds(std::size_t keys) const {
    const auto begin = std::chrono::steady_clock::now();
    judge(FoundKey{0, Key(scorers_.grilles(0).orbitCount(), 0), 0});
    const std::chrono::duration<double> once = std::chrono::steady_clock::now() - begin;
    return once.count() * static_cast<double>(keys);
}

JudgedKey Judging::judge(const FoundKey& key) const {
    JudgedKey judged{key, {}, 0, 0, 0, {}};
    for (const KeyScorer& text : scorers_.texts(key.layout)) {
        judged.plaintexts.push_back(text.plaintext(key.key));
        const MessageJudge::Reading reading = messages_.read(judged.plaintexts.back());
        judged.bits += reading.bits;
        judged.messageLengths.push_back(reading.messageLength);
        judged.wordPairBits += messages_.wordPairBits(judged.plaintexts.back());
        judged.length += text.plainLength();
    }
    return judged;
}

double Judging::bitsPerCharacter(const FoundKey& key) const {
    if (!holdsCrib(key)) {
        return std::numeric_limits<double>::infinity();
    }
    const JudgedKey judged = judge(key);
    return judged.bits / static_cast<double>(judged.length);
}

std::optional<FoundKey> Judging::polishBest(const std::vector<JudgedKey>& judged,
                                            SearchControl& control) const {
    const auto perCharacter = [](const JudgedKey& key) {
        return key.bits / static_cast<double>(key.length);
    };
    const auto best =
        std::min_element(judged.begin(), judged.end(), [&](const JudgedKey& a, const JudgedKey& b) {
            return perCharacter(a) < perCharacter(b);
        });
    if (best == judged.end()) {
        return std::nullopt;
    }
    FoundKey key = best->found;
    double bits = perCharacter(*best);
    bool improved = true;
    bool changed = false;
    while (improved && !control.shouldStop()) {
        improved = false;
        for (std::size_t orbit = 0; orbit < key.key.size() && !control.shouldStop(); ++orbit) {
            const std::uint8_t original = key.key[orbit];
            for (std::uint8_t digit = 0; digit < 4; ++digit) {
                if (digit == original) {
                    continue;
                }
                FoundKey tried = key;
                tried.key[orbit] = digit;
                const double triedBits = bitsPerCharacter(tried);
                if (triedBits < bits) {
                    key = std::move(tried);
                    bits = triedBits;
                    improved = changed = true;
                }
            }
        }
    }
    if (!changed) {
        return std::nullopt;
    }
    std::vector<std::uint16_t> order;
    return scorers_.found(key.layout, {scorers_.joined(key.layout).cost(key.key, order), key.key});
}

bool Judging::holdsCrib(const FoundKey& key) const {
    const auto& texts = scorers_.texts(key.layout);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const KeyScorer& text) { return text.holdsCrib(key.key); });
}

std::vector<JudgedKey> Judging::judge(const std::vector<FoundKey>& keys,
                                      SearchControl& control) const {
    control.enter({SearchStage::Kind::Judging, 0, 0, 0, {}, plan_.direction(), {}, keys.size()});
    std::vector<JudgedKey> result;
    for (const auto& key : keys) {
        if (!result.empty() && control.shouldStop()) {
            break;
        }
        if (holdsCrib(key)) {
            result.push_back(judge(key));
        }
        control.addDone(1);
        control.report();
    }
    return result;
}

} // namespace breaker
