// Measures the breaker on held-out text (the tenth of the documents the models never saw).
// For each language and side it makes cases from random places of the held-out text, half
// with word spaces and half letters only, each encrypted with its own random complete grille
// in a random direction, breaks them with the side and direction unknown, and prints how many
// came out right first, how many right up to a quarter turn, and the median and worst times.
// Times are wall-clock; the CPU columns add up the time of all threads, a figure that a
// busy machine does not inflate. Finally it prints keys scored per second on one core, scored
// over the whole text and by the changed n-grams, and their ratio.
//
// With --whole 1 each text is whole words from a word start, padded to its block, as a message
// is. With --padded 1 each text is 1 to side letters shorter than its block, the rest random
// capitals as encrypt pads it. With --explain 1 each miss is told on standard error: whether the
// winner was a quarter turn of the truth, or scored better than the true key (the model's fault) or
// worse (the search's). With --candidates 1 each case's candidates are listed on standard error,
// their figures in full, for comparing two versions of the breaker case by case.
//
// With --messages 1 each case is a message: whole words from a sentence start, as many as fit,
// random capitals filling the square, in three forms in turn (as typed, capitals with word
// spaces, letters only); the table then has a row per side and form. --forms letters (or "as
// typed", capitals, a comma list) keeps only those forms.
//
//   BreakBench [--cases N] [--big-cases N] [--threads N] [--time S] [--sides 6,8,...]
//              [--langs de,en] [--whole 1] [--padded 1] [--messages 1]
//              [--short 1 [--crib-words N]]
//              [--explain 1] [--auto 1]
//              [--candidates 1] [--guess 1]
//              [--together 1,2,...] [--turns N [--turns-from N] [--judge NAME=V,... ...]
//              [--turn-kinds K,...]
//              [--cut-bits B,...] [--letters-cut-bits B,...] [--pair-weights W,...]]
//
// Each break is given --time seconds, 60 unless told; --time 0 searches as a break given no
// time does, until its stop rule ends it.
//
// With --auto 1 each case first guesses its language among the installed models (inside the
// timing), and standard error tells how often the guess was right.
//
// With --turns N nothing is searched: for each language and side, N random cuts (half with word
// spaces) and N messages of each form are judged in their eight readings by the grille (four
// quarter turns, two directions), from other places of the held-out text than the breaking
// cases, and the table tells how often the true reading cost least: letters only read with
// word spaces as a break reads them, and by the letters-only model alone ("plain") as the
// language guess reads them. The judge has the language's own settings (see JudgeSettings)
// unless --judge NAME=V1,V2,... names one of them and the values to try (given again for
// others, every combination is tried); --cut-bits, --letters-cut-bits and --pair-weights are
// short for cased-cut, spacing-cut and pair-weight; --turn-kinds "cut plain,msg plain" (say)
// judges only those kinds of text. With --explain 1 each miss is told on
// standard error: the true reading's and the cheapest reading's bits and texts.
// For messages letters only it also tells how many had a quarter turn that is whole words too
// (no padding, and the turn starts at a word start), and for how many of those the true
// reading still cost least.
// --turns-from N starts at the N-th case, so that weights fitted on some cases are checked on
// others. This is how the judge's weights are fitted.
// With --short 1 each case is a message that fills 40-55 % or 55-70 % of its square, the rest
// random capitals, capitals with word spaces or letters only (--forms narrows them); a row per
// side, form and band. --crib-words N gives each break the message's first N words as a crib.
// With --guess 1 nothing is broken: for each side and language, --cases letters-only messages
// are encrypted and their language guessed as --lang auto guesses it; the table tells how often
// it was right and what was chosen instead.
// With --together 1,2,3,4 each case is that many messages of one block, letters only, written
// with one grille and broken together; a row per side and count of messages.
#include "BenchSettings.h"
#include "CaseRunner.h"
#include "CutRows.h"
#include "GuessRows.h"
#include "HeldOutText.h"
#include "KeyRates.h"
#include "MessageRows.h"
#include "ModelDirectory.h"
#include "ShortRows.h"
#include "TogetherRows.h"
#include "TurnRows.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace bench;
    const Settings settings = parseArguments(argc, argv);
    const auto directory = breaker::ModelDirectory::find();
    ModelShelf shelf(directory);
    if (settings.guess) {
        runGuesses(settings, shelf);
        return 0;
    }
    if (settings.turns > 0) {
        std::printf("| lang | kind | judge settings | cases | true reading cheapest |\n"
                    "|---|---|---|---|---|\n");
        for (const auto& language : settings.languages) {
            judgeTurns(settings, shelf, language);
        }
        return 0;
    }
    std::printf(
        "| side | letters | lang | form | cases | right first | right up to a turn | median | "
        "worst | median CPU | worst CPU |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& language : settings.languages) {
        const HeldOut heldOut = readHeldOut(language);
        const Models models{language, shelf};
        for (const int side : settings.sides) {
            const int cases = side >= 16 ? settings.bigCases : settings.cases;
            if (!settings.together.empty()) {
                runTogether(settings, models, heldOut, side, cases);
                continue;
            }
            if (settings.shortMessages) {
                runShortMessages(settings, models, heldOut, side, cases);
                continue;
            }
            if (settings.messages) {
                runMessages(settings, models, heldOut, side, cases);
                continue;
            }
            runCuts(settings, models, heldOut, side, cases);
        }
        if (language == settings.languages.back()) {
            printKeyRates(*shelf.models(language, false).model, heldOut.letters, settings.sides);
        }
    }
    return 0;
}
