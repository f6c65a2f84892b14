// The settings of the judging that depend on a language's models: the prices of a message's
// and a cut's readings and the weight of the word pairs (see MessageJudge and Ranking), fitted
// with BreakBench --turns on held-out text. Each language has its row in JudgeSettings.cpp; a
// language without one takes the defaults below.
#pragma once

#include <string>
#include <vector>

namespace breaker {

// The defaults are the values that every language's row keeps unless it says otherwise; their
// fitting is told beside each, that of a row's own values in JudgeSettings.cpp. Fitting: with
// BreakBench --turns 50 --sides 6,8,10,12 --judge NAME=V1,V2,... on the cases from 0, checked on
// those from 1000 (--turns-from 1000), counting the true readings cheapest among cuts and
// messages together.
struct JudgeSettings {
    // What saying that a decryption typed with capitals and small letters is a random cut of a
    // text costs: tried 6 to 20; on the cases from 1000, 8 told 1 to 5 more cuts of 200 than 12
    // in every language but Spanish (as many), messages as typed within one of 200.
    double casedCutBits = 8.0;
    // Letters only: what saying that a text ends in padding costs, besides naming its length.
    // Tried 8 to 24 with the two below (on the cases from 0): the best of them told at most 5 of
    // 400 cuts and messages more than these in any language, no value alike in all, so these
    // stay as fitted on the fortunes-only models.
    double lettersPaddingHypothesisBits = 16.0;
    // Letters only: the price of a cut, and the weight of a message's start in it; tried 2 to
    // 6 and 0 to 0.5 (German and French to 1.5), as flat as the above.
    double lettersCutBits = 4.0;
    double wordStartWeight = 0.5;
    // Letters only read with word spaces, as a break reads them: the price of a cut and of
    // saying that the text ends in padding. Tried 1 and 2 with 12 and 16 (--turns 30 --sides
    // 8,12): a cut of 1 told at most 2 of 120 more in any language, and on the cases from 1000
    // at most one more, within the noise; German
    // cuts, tried also at a cut of 4 and a padding of 8, were fewer at a cut of 4.
    double spacingCutBits = 2.0;
    double spacingPaddingHypothesisBits = 12.0;
    // Letters only read as words that follow each other: the price of a cut, and the weight
    // of a reading's word-pair bits when the readings of one grille are ranked (1 told no more
    // German cuts than 0.75).
    double wordPairCutBits = 2.0;
    double wordPairWeight = 0.75;

    // The row of the language (a code of ModelDirectory::kLanguages), else the defaults.
    static JudgeSettings of(const std::string& language);

    // The settings by name, for fitting them: each name and the setting it stands for.
    struct Named {
        const char* name;
        double JudgeSettings::*setting;
    };
    static const std::vector<Named>& names();
    // Sets the named setting; false when there is no setting of that name.
    bool set(const std::string& name, double value);
};

} // namespace breaker
