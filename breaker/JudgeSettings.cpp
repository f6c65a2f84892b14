#include "JudgeSettings.h"

#include <algorithm>
#include <iterator>

namespace breaker {
namespace {

struct Row {
    const char* language;
    JudgeSettings settings;
};

// Each language's settings where they are not the defaults. A start inside a word is charged
// more letters only for German and French: in the plain reading, by the letters-only model
// alone, a message starting after a few letters of padding, or beside a turn starting inside a
// word, was otherwise taken for that turn (as in the breaker's tests). The bench is flat there:
// German with 1.5 and a cut of 4 told 5 fewer cuts of 200 on the cases from 0 and one fewer of
// 400 cuts and messages from 1000; French with 1 one fewer on either group.
const Row kRows[] = {
    {"de", {.wordStartWeight = 1.5}},
    {"en", {}},
    {"es", {}},
    {"it", {}},
    {"pt", {}},
    {"pl", {}},
    {"cs", {}},
    {"fr", {.wordStartWeight = 1.0}},
};

} // namespace

JudgeSettings JudgeSettings::of(const std::string& language) {
    const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                   [&](const Row& r) { return language == r.language; });
    return row != std::end(kRows) ? row->settings : JudgeSettings{};
}

const std::vector<JudgeSettings::Named>& JudgeSettings::names() {
    static const std::vector<Named> kNames = {
        {"cased-cut", &JudgeSettings::casedCutBits},
        {"letters-padding", &JudgeSettings::lettersPaddingHypothesisBits},
        {"letters-cut", &JudgeSettings::lettersCutBits},
        {"word-start", &JudgeSettings::wordStartWeight},
        {"spacing-cut", &JudgeSettings::spacingCutBits},
        {"spacing-padding", &JudgeSettings::spacingPaddingHypothesisBits},
        {"pair-cut", &JudgeSettings::wordPairCutBits},
        {"pair-weight", &JudgeSettings::wordPairWeight},
    };
    return kNames;
}

bool JudgeSettings::set(const std::string& name, double value) {
    const auto& all = names();
    const auto named =
        std::find_if(all.begin(), all.end(), [&](const Named& n) { return name == n.name; });
    if (named == all.end()) {
        return false;
    }
    this->*(named->setting) = value;
    return true;
}

} // namespace breaker
