// Measures the breaker on held-out text (the tenth of the fortunes the models never saw).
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
//              [--langs de,en] [--whole 1] [--padded 1] [--messages 1] [--explain 1] [--auto 1]
//              [--candidates 1]
//              [--together 1,2,...] [--turns N [--turns-from N] [--cut-bits B,...]
//              [--letters-cut-bits B,...] [--pair-weights W,...]]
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
// cases, and the table tells how often the true reading cost least, once for each price of a
// cut typed with capitals and small letters in --cut-bits (a comma list; the judge's own by
// default), letters only of a cut read with word spaces in --letters-cut-bits, and for each
// weight of the word pairs in --pair-weights. With --explain 1 each miss is told on standard
// error: the true reading's and the cheapest reading's bits and texts.
// For messages letters only it also tells how many had a quarter turn that is whole words too
// (no padding, and the turn starts at a word start), and for how many of those the true
// reading still cost least.
// --turns-from N starts at the N-th case, so that weights fitted on some cases are checked on
// others. This is how the judge's weights are fitted.
// With --together 1,2,3,4 each case is that many messages of one block, letters only, written
// with one grille and broken together; a row per side and count of messages.
#include "BlockCipher.h"
#include "BreakModels.h"
#include "Breaker.h"
#include "CellSymbols.h"
#include "GrilleLayout.h"
#include "GrilleText.h"
#include "KeyScorer.h"
#include "LanguageGuess.h"
#include "LetterFolding.h"
#include "MessageJudge.h"
#include "ModelDirectory.h"
#include "MoveScorer.h"
#include "Permutation.h"
#include "RandomGrille.h"
#include "RotationJudge.h"
#include "SplitMix64.h"
#include "Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Settings {
    int cases = 40;
    int bigCases = 6; // for sides 16 and 20
    unsigned threads = 2;
    double seconds = 60; // each break's time limit; 0: none, as morvalit-cli break without --time
    std::vector<int> sides = {6, 8, 10, 12, 16, 20};
    std::vector<std::string> languages = {"de", "en"};
    bool explain = false;
    bool candidates = false; // each case's candidates on standard error
    bool padded = false;
    bool whole = false;
    bool messages = false;
    bool autoLanguage = false;
    int turns = 0;     // cases per language, side and kind judged without a search
    int turnsFrom = 0; // the first of those cases: fitting and checking use different ones
    std::vector<double> cutBits = {breaker::MessageJudge::kCasedCutBits};
    std::vector<std::string> forms = {"as typed", "capitals", "letters"}; // of --messages
    // letters only, read with word spaces as the breaker reads them, at these prices of a cut
    std::vector<double> lettersCutBits = {breaker::MessageJudge::kSpacingCutBits};
    std::vector<double> pairWeights = {breaker::Ranking::kWordPairWeight};
    std::vector<int> together; // counts of messages broken together
};

// How a message is written before encryption.
enum class Form { AsTyped, Capitals, Letters };

const char* formName(Form form) {
    switch (form) {
    case Form::AsTyped:
        return "as typed";
    case Form::Capitals:
        return "capitals";
    case Form::Letters:
        return "letters";
    }
    return "";
}

std::vector<int> parseInts(const std::string& list) {
    std::vector<int> values;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        values.push_back(std::stoi(item));
    }
    return values;
}

std::vector<double> parseNumbers(const std::string& list) {
    std::vector<double> values;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        values.push_back(std::stod(item));
    }
    return values;
}

std::vector<std::string> parseWords(const std::string& list) {
    std::vector<std::string> values;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        values.push_back(item);
    }
    return values;
}

Settings parseArguments(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--cases") {
            settings.cases = std::stoi(value);
        } else if (name == "--big-cases") {
            settings.bigCases = std::stoi(value);
        } else if (name == "--threads") {
            settings.threads = static_cast<unsigned>(std::stoul(value));
        } else if (name == "--time") {
            settings.seconds = std::stod(value);
        } else if (name == "--sides") {
            settings.sides = parseInts(value);
        } else if (name == "--langs") {
            settings.languages = parseWords(value);
        } else if (name == "--whole") {
            settings.whole = value != "0";
        } else if (name == "--padded") {
            settings.padded = value != "0";
        } else if (name == "--messages") {
            settings.messages = value != "0";
        } else if (name == "--candidates") {
            settings.candidates = value != "0";
        } else if (name == "--explain") {
            settings.explain = value != "0";
        } else if (name == "--auto") {
            settings.autoLanguage = value != "0";
        } else if (name == "--turns") {
            settings.turns = std::stoi(value);
        } else if (name == "--turns-from") {
            settings.turnsFrom = std::stoi(value);
        } else if (name == "--letters-cut-bits") {
            settings.lettersCutBits = parseNumbers(value);
        } else if (name == "--cut-bits") {
            settings.cutBits = parseNumbers(value);
        } else if (name == "--pair-weights") {
            settings.pairWeights = parseNumbers(value);
        } else if (name == "--forms") {
            settings.forms = parseWords(value);
        } else if (name == "--together") {
            settings.together = parseInts(value);
        }
    }
    return settings;
}

// The held-out text of a language, beside the models it was held out from.
std::string heldOutFile(const std::string& language) {
    return breaker::ModelDirectory::find().parent_path().parent_path().string() +
           "/langmodel/held-out-" + language + ".txt";
}

// The held-out fortunes as one text in both forms: as typed with word spaces (each run of
// white space one space, punctuation, digits, case and umlauts kept, as the window and encrypt
// keep them), and letters only as encrypt --letters writes them.
struct HeldOut {
    std::u32string spaced;
    std::u32string letters;
};

HeldOut readHeldOut(const std::string& file) {
    std::ifstream in(file);
    std::stringstream buffer;
    if (!in || !(buffer << in.rdbuf()) || in.bad()) {
        std::fprintf(stderr, "BreakBench: cannot read the held-out text %s\n", file.c_str());
        std::exit(1);
    }
    const std::u32string text = cipher::decodeUtf8(buffer.str());
    HeldOut heldOut;
    for (const char32_t c : text) {
        const bool space = c == U' ' || c == U'\n' || c == U'\t' || c == U'%';
        if (!space) {
            heldOut.spaced.push_back(c);
        } else if (!heldOut.spaced.empty() && heldOut.spaced.back() != U' ') {
            heldOut.spaced.push_back(U' ');
        }
    }
    heldOut.letters = cipher::foldToLetters(text);
    return heldOut;
}

struct Row {
    int cases = 0;
    int first = 0;
    int upToTurn = 0;
    std::vector<double> seconds;
    std::vector<double> cpuSeconds; // process CPU time, all threads
    int languageRight = 0;          // with --auto: cases whose language was guessed right
};

// CPU seconds of the process (all threads) or of the calling thread.
double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool isQuarterTurnOf(const std::u32string& found, const std::u32string& truth) {
    const std::size_t quarter = truth.size() / 4;
    for (std::size_t k = 0; k < 4; ++k) {
        if (found == truth.substr(k * quarter) + truth.substr(0, k * quarter)) {
            return true;
        }
    }
    return false;
}

// Whether each plaintext found is a quarter turn of its text's truth.
bool eachQuarterTurnOf(const breaker::Candidate& found, const std::vector<std::u32string>& truths) {
    for (std::size_t i = 0; i < truths.size(); ++i) {
        if (!isQuarterTurnOf(found.plaintexts[i], truths[i])) {
            return false;
        }
    }
    return true;
}

// Bits per character of the true key under the breaker's search score.
double trueBits(const breaker::BreakPlan& plan, const breaker::BreakRequest& request,
                const cipher::Grille& grille, bool clockwise) {
    const breaker::GrilleLayout layout(grille.side(), clockwise);
    const breaker::KeyScorer scorer(layout, true, *request.model, plan.joined(), U"");
    breaker::Key key;
    for (const char digit : cipher::formatKey(grille)) {
        key.push_back(static_cast<std::uint8_t>(digit - '0'));
    }
    std::vector<std::uint16_t> order;
    return breaker::LanguageModel::bitsPerSymbol(scorer.cost(key, order), scorer.plainLength());
}

void explainMiss(const breaker::BreakPlan& plan, const breaker::BreakRequest& request,
                 const breaker::BreakResult& result, const cipher::Grille& grille, bool clockwise,
                 const std::vector<std::u32string>& plaintexts) {
    const breaker::Candidate& best = result.candidates.front();
    const double truth = trueBits(plan, request, grille, clockwise);
    const bool listed =
        std::any_of(result.candidates.begin(), result.candidates.end(),
                    [&](const breaker::Candidate& c) { return eachQuarterTurnOf(c, plaintexts); });
    const char* verdict = eachQuarterTurnOf(best, plaintexts)   ? "turn"
                          : listed                              ? "judge"
                          : truth < best.searchBitsPerCharacter ? "search"
                                                                : "model";
    std::fprintf(stderr, "miss %-6s side %2d %s found %.3f true %.3f b/c: %s | %s\n", verdict,
                 grille.side(), plan.withWordSpaces() ? "spaced " : "letters",
                 best.searchBitsPerCharacter, truth, cipher::encodeUtf8(best.plaintext).c_str(),
                 cipher::encodeUtf8(breaker::BreakPlan::joined(plaintexts)).c_str());
}

// Every candidate of a case, its figures in full, so that two runs compare line by line.
void printCandidates(const breaker::BreakResult& result, int side, std::uint64_t seed) {
    std::fprintf(stderr, "case side %d seed %llu: %zu candidates%s\n", side,
                 static_cast<unsigned long long>(seed), result.candidates.size(),
                 result.timedOut ? ", timed out" : "");
    for (const auto& candidate : result.candidates) {
        std::string plaintexts;
        for (const auto& plaintext : candidate.plaintexts) {
            plaintexts += (plaintexts.empty() ? "" : " | ") + cipher::encodeUtf8(plaintext);
        }
        std::fprintf(
            stderr, "  %s %s%s%s %.17g %.17g %s\n", cipher::formatKey(candidate.grille).c_str(),
            candidate.direction == cipher::Direction::Clockwise ? "cw" : "ccw",
            candidate.backwards ? " backwards" : "", candidate.rotationClose ? " close" : "",
            candidate.bitsPerCharacter, candidate.searchBitsPerCharacter, plaintexts.c_str());
    }
}

// Whole words from the first word start at or after `from`, as many as fit in `length`
// characters; without word spaces unless asked for, and then only letters count.
std::u32string wholeWords(const std::u32string& spaced, std::size_t from, std::size_t length,
                          bool withSpaces) {
    std::size_t start = spaced.find(U' ', from);
    start = start == std::u32string::npos ? 0 : start + 1;
    std::u32string text;
    while (start < spaced.size()) {
        const std::size_t end = std::min(spaced.find(U' ', start), spaced.size());
        const std::u32string word = withSpaces
                                        ? spaced.substr(start, end - start)
                                        : cipher::foldToLetters(spaced.substr(start, end - start));
        const std::size_t gap = withSpaces && !text.empty() ? 1 : 0;
        if (text.size() + gap + word.size() > length) {
            return text.empty() ? word.substr(0, length) : text; // a word longer than the block
        }
        text += (gap != 0 ? U" " : U"") + word;
        start = end + 1;
    }
    return text;
}

// The text of a random cut (or with --whole, whole words) of side x side characters.
std::u32string cutText(const Settings& settings, const HeldOut& heldOut, int side,
                       cipher::SplitMix64& random, bool withSpaces) {
    const std::u32string& source = withSpaces ? heldOut.spaced : heldOut.letters;
    const auto length = static_cast<std::size_t>(side * side);
    const std::size_t start = random.below(source.size() - length);
    // with --padded the text falls short of the block by 1 to side letters of padding
    const std::size_t shortBy =
        settings.padded ? 1 + random.below(static_cast<std::uint64_t>(side)) : 0;
    if (settings.whole) {
        return wholeWords(heldOut.spaced, start, length, withSpaces);
    }
    return source.substr(start, length - shortBy);
}

bool startsSentence(const std::u32string& text, std::size_t at) {
    return at >= 2 && text[at - 1] == U' ' &&
           (text[at - 2] == U'.' || text[at - 2] == U'!' || text[at - 2] == U'?') &&
           !cipher::foldToLetters(text.substr(at, 1)).empty();
}

// The first sentence start at or after from, or the text's size.
std::size_t sentenceStart(const std::u32string& text, std::size_t from) {
    while (from < text.size() && !startsSentence(text, from)) {
        ++from;
    }
    return from;
}

// A message: whole words from the first sentence start after a random place, as many as fit
// in the square, written in the form asked for (encrypt fills the rest with random capitals).
// wordEnds, if given, receives where each word but the last ends.
std::u32string messageText(const HeldOut& heldOut, int side, cipher::SplitMix64& random, Form form,
                           std::vector<std::size_t>* wordEnds = nullptr) {
    const auto length = static_cast<std::size_t>(side * side);
    std::size_t start =
        sentenceStart(heldOut.spaced, random.below(heldOut.spaced.size() - 4 * length));
    if (start == heldOut.spaced.size()) { // none after that place: the text's first sentence
        start = sentenceStart(heldOut.spaced, 0);
    }
    std::u32string text;
    while (start < heldOut.spaced.size()) {
        const std::size_t end = std::min(heldOut.spaced.find(U' ', start), heldOut.spaced.size());
        std::u32string word = heldOut.spaced.substr(start, end - start);
        if (form != Form::AsTyped) {
            word = cipher::foldToLetters(word);
        }
        const std::size_t gap = form != Form::Letters && !text.empty() ? 1 : 0;
        if (text.size() + gap + word.size() > length) {
            return text.empty() ? word.substr(0, length) : text;
        }
        if (wordEnds != nullptr && !text.empty()) {
            wordEnds->push_back(text.size());
        }
        text += (gap != 0 ? U" " : U"") + word;
        start = end + 1;
    }
    return text;
}

// The models of each language, loaded once; with --auto each case guesses its language first.
class ModelShelf {
public:
    explicit ModelShelf(std::filesystem::path directory) : directory_(std::move(directory)) {}

    const breaker::BreakModels& models(const std::string& language, bool withSpaces) {
        auto& slot = shelf_[{language, withSpaces}];
        if (!slot.model) {
            slot = breaker::BreakModels::load(directory_, language, withSpaces);
        }
        return slot;
    }
    std::string guess(const std::u32string& ciphertext, bool withSpaces) const {
        return breaker::LanguageGuess::choose(
            directory_, breaker::CellSymbols::symbols(ciphertext, withSpaces), withSpaces);
    }

private:
    std::filesystem::path directory_;
    std::map<std::pair<std::string, bool>, breaker::BreakModels> shelf_;
};

// The language of the case's text and where its models are.
struct Models {
    std::string language;
    ModelShelf& shelf;
};

// The texts through one random grille, each padded on its own, broken together.
void runCase(const Settings& settings, const Models& models,
             const std::vector<std::u32string>& texts, int side, std::uint64_t seed,
             cipher::SplitMix64& random, Row& row) {
    const auto direction =
        random.below(2) == 0 ? cipher::Direction::Clockwise : cipher::Direction::Counterclockwise;
    const cipher::Grille grille = cipher::randomGrille(side, random.next());
    const cipher::Permutation permutation(grille, direction);
    std::vector<std::u32string> ciphertexts;
    std::vector<std::u32string> plaintexts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ciphertexts.push_back(
            cipher::encrypt(permutation, texts[i], cipher::Padding::random(seed + i)));
        plaintexts.push_back(cipher::decrypt(permutation, ciphertexts.back()));
    }
    const breaker::BreakPlan plan = breaker::BreakPlan::inspect(std::move(ciphertexts), {});
    const std::u32string& ciphertext = plan.joined();
    const bool spaced = plan.withWordSpaces();
    breaker::BreakRequest request;
    models.shelf.models(models.language, spaced); // a model is read before the clock starts
    request.threads = settings.threads;
    request.seed = seed;
    request.timeLimitSeconds = settings.seconds;
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBegin = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const std::string used =
        settings.autoLanguage ? models.shelf.guess(ciphertext, spaced) : models.language;
    row.languageRight += used == models.language ? 1 : 0;
    const auto& loaded = models.shelf.models(used, spaced);
    request.model = loaded.model.get();
    request.judge = loaded.judge.get();
    request.spacedModel = loaded.spacedModel.get();
    request.wordPairs = loaded.wordPairs.get();
    const breaker::BreakResult result = breaker::Breaker::run(plan, request);
    row.cpuSeconds.push_back(cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBegin);
    row.seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    ++row.cases;
    if (settings.candidates) {
        printCandidates(result, side, seed);
    }
    if (!result.candidates.empty()) {
        const breaker::Candidate& found = result.candidates.front();
        row.first += found.plaintexts == plaintexts ? 1 : 0;
        row.upToTurn += eachQuarterTurnOf(found, plaintexts) ? 1 : 0;
        if (settings.explain && found.plaintexts != plaintexts) {
            explainMiss(plan, request, result, grille, direction == cipher::Direction::Clockwise,
                        plaintexts);
        }
    }
}

void printRow(const std::string& language, int side, const char* form, Row& row,
              const Settings& settings) {
    if (row.cases == 0) {
        return; // --cases 0: only the key rates
    }
    if (settings.autoLanguage) {
        std::fprintf(stderr, "%s side %d %s: language guessed right in %d of %d cases\n",
                     language.c_str(), side, form, row.languageRight, row.cases);
    }
    std::sort(row.seconds.begin(), row.seconds.end());
    std::sort(row.cpuSeconds.begin(), row.cpuSeconds.end());
    const double median = row.seconds[row.seconds.size() / 2];
    std::printf("| %2d | %4d | %s | %-8s | %3d | %5.1f %% | %5.1f %% | %7.3f s | %7.3f s | "
                "%7.3f s | %7.3f s |\n",
                side, side * side, language.c_str(), form, row.cases, 100.0 * row.first / row.cases,
                100.0 * row.upToTurn / row.cases, median, row.seconds.back(),
                row.cpuSeconds[row.cpuSeconds.size() / 2], row.cpuSeconds.back());
    std::fflush(stdout);
}

// Rows of cases that are several letters-only messages of one grille, one row per count.
void runTogether(const Settings& settings, const Models& models, const HeldOut& heldOut, int side,
                 int cases) {
    for (const int count : settings.together) {
        Row row;
        for (int i = 0; i < cases; ++i) {
            const auto seed = static_cast<std::uint64_t>(side * 100000 + count * 1000 + i);
            cipher::SplitMix64 random(seed);
            std::vector<std::u32string> texts;
            for (int k = 0; k < count; ++k) {
                texts.push_back(messageText(heldOut, side, random, Form::Letters));
            }
            runCase(settings, models, texts, side, seed, random, row);
        }
        const std::string form = std::to_string(count) + " msg";
        printRow(models.language, side, form.c_str(), row, settings);
    }
}

// Keys scored per second of the thread's CPU time for one side: each key one digit away from the
// last, as annealing tries them, scored over the whole text (KeyScorer::cost) or by the n-grams the
// change touches (MoveScorer), half the changes taken.
struct KeyRate {
    double whole = 0;
    double changed = 0;
};

KeyRate keyRate(const breaker::LanguageModel& model, const std::u32string& letters, int side) {
    const breaker::GrilleLayout layout(side, true);
    const std::size_t start = static_cast<std::size_t>(side) * 7919 % (letters.size() / 2);
    const std::u32string cells = letters.substr(start, layout.blockSize());
    const breaker::KeyScorer scorer(layout, true, model, cells, U"");
    const int rounds = 200000;
    const auto timed = [&](auto&& score) {
        cipher::SplitMix64 random(7);
        std::uint64_t sink = 0;
        const double begin = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < rounds; ++i) {
            const auto orbit = static_cast<std::size_t>(random.below(layout.orbitCount()));
            sink += score(orbit, static_cast<std::uint8_t>(random.below(4)), random.below(2) == 0);
        }
        const double seconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - begin;
        std::fprintf(stderr, "%s", sink == 1 ? " " : ""); // keeps the scoring
        return rounds / seconds;
    };
    KeyRate rate;
    breaker::Key key(layout.orbitCount());
    std::vector<std::uint16_t> order;
    rate.whole = timed([&](std::size_t orbit, std::uint8_t digit, bool take) {
        const std::uint8_t old = key[orbit];
        key[orbit] = digit;
        const std::uint32_t cost = scorer.cost(key, order);
        key[orbit] = take ? digit : old;
        return cost;
    });
    breaker::MoveScorer moves(scorer, breaker::Key(layout.orbitCount()));
    rate.changed = timed([&](std::size_t orbit, std::uint8_t digit, bool take) {
        const std::uint32_t cost = moves.tryDigit(orbit, digit);
        if (take) {
            moves.accept();
        }
        return cost;
    });
    return rate;
}

void printKeyRates(const breaker::LanguageModel& model, const std::u32string& letters,
                   const std::vector<int>& sides) {
    std::printf("\nkeys scored per second on one core (one block of held-out text, "
                "letters-only model):\n\n");
    std::printf("| side | whole text | changed n-grams | ratio |\n|---|---|---|---|\n");
    for (const int side : sides) {
        const KeyRate rate = keyRate(model, letters, side);
        std::printf("| %d | %.2f M | %.2f M | %.2f |\n", side, rate.whole / 1e6, rate.changed / 1e6,
                    rate.changed / rate.whole);
        std::fflush(stdout);
    }
}

} // namespace

// The decryption of a text through a random grille of the side, padded as encrypt pads it.
std::u32string decryption(const std::u32string& text, int side, cipher::SplitMix64& random) {
    const cipher::Permutation permutation(cipher::randomGrille(side, random.next()),
                                          cipher::Direction::Clockwise);
    return cipher::decrypt(
        permutation, cipher::encrypt(permutation, text, cipher::Padding::random(random.next())));
}

// The plaintext's eight readings by one grille: its quarters in turn from each of the four, and
// in the other direction's order (the last quarter before the first).
std::vector<std::u32string> readingsOf(const std::u32string& plaintext) {
    const std::size_t quarter = plaintext.size() / 4;
    std::vector<std::u32string> readings;
    for (std::size_t k = 0; k < 4; ++k) {
        readings.push_back(plaintext.substr(k * quarter) + plaintext.substr(0, k * quarter));
    }
    for (std::size_t k = 0; k < 4; ++k) {
        std::u32string reading;
        for (std::size_t q = 0; q < 4; ++q) {
            reading += plaintext.substr(((k + 4 - q) % 4) * quarter, quarter);
        }
        readings.push_back(reading);
    }
    return readings;
}

// For each weight of the word pairs, whether the plaintext costs the judge less than each of its
// other readings by the grille; with explain a miss is told on standard error, after the
// explanation's label, with the cheapest reading and the padding's length.
std::vector<bool> trueReadingCheapest(const breaker::MessageJudge& judge,
                                      const std::u32string& plaintext,
                                      const std::vector<double>& weights,
                                      const std::string& explain, std::size_t padding) {
    const std::vector<std::u32string> texts = readingsOf(plaintext);
    std::vector<breaker::Ranking::WordPairScore> scores;
    for (const auto& text : texts) {
        scores.push_back({0, judge.bits(text), judge.wordPairBits(text)});
    }
    std::vector<bool> right;
    for (const double weight : weights) {
        const std::vector<double> bits = breaker::Ranking::withWordPairs(scores, weight);
        std::size_t winner = 0;
        for (std::size_t k = 1; k < bits.size(); ++k) {
            if (bits[k] <= bits[winner] && texts[k] != plaintext) {
                winner = k;
            }
        }
        right.push_back(winner == 0);
        if (!explain.empty() && winner != 0) {
            std::fprintf(
                stderr, "miss %s weight %.2f padding %zu true %.1f turn %.1f bits: %s | %s\n",
                explain.c_str(), weight, padding, bits[0], bits[winner],
                cipher::encodeUtf8(texts[winner]).c_str(), cipher::encodeUtf8(plaintext).c_str());
        }
    }
    return right;
}

// Whether a letters-only message of whole words fills its square without padding and a
// quarter turn of it starts at a word start: then that turn is whole words too, and only the
// language tells them apart. Even sides only: an odd side's centre cell stands apart.
bool turnIsWholeWords(std::size_t letters, const std::vector<std::size_t>& wordEnds, int side) {
    const auto block = static_cast<std::size_t>(side * side);
    return side % 2 == 0 && letters == block &&
           std::any_of(wordEnds.begin(), wordEnds.end(),
                       [block](std::size_t end) { return end % (block / 4) == 0; });
}

// The texts --turns judges: cuts with and without word spaces, messages in each form.
struct TurnKind {
    const char* name;
    bool message;
    Form form; // for a cut: AsTyped with word spaces, Letters without
};

constexpr TurnKind kTurnKinds[] = {{"cut spaced", false, Form::AsTyped},
                                   {"cut letters", false, Form::Letters},
                                   {"msg as typed", true, Form::AsTyped},
                                   {"msg capitals", true, Form::Capitals},
                                   {"msg letters", true, Form::Letters}};

void judgeTurns(const Settings& settings, ModelShelf& shelf, const std::string& language) {
    const HeldOut heldOut = readHeldOut(heldOutFile(language));
    for (const TurnKind& kind : kTurnKinds) {
        const bool spaced = kind.form != Form::Letters;
        const auto& models = shelf.models(language, spaced);
        const auto* spacedModel = shelf.models(language, true).model.get();
        const bool reading = !spaced && spacedModel != nullptr;
        const auto& prices = reading ? settings.lettersCutBits : settings.cutBits;
        const auto& weights = settings.pairWeights;
        std::vector<std::vector<int>> right(prices.size(), std::vector<int>(weights.size(), 0));
        int cases = 0;
        int wholeTurns = 0;
        int wholeRight = 0; // of those, the true reading cheapest at the first price and weight
        for (const int side : settings.sides) {
            for (int i = settings.turnsFrom; i < settings.turnsFrom + settings.turns; ++i) {
                // other seeds than the breaking cases: other places of the held-out text
                cipher::SplitMix64 random(
                    static_cast<std::uint64_t>(1000000000 + side * 100000 + i));
                std::vector<std::size_t> wordEnds;
                const std::u32string text =
                    kind.message ? messageText(heldOut, side, random, kind.form, &wordEnds)
                                 : cutText(settings, heldOut, side, random, spaced);
                const bool wholeTurn = kind.message && kind.form == Form::Letters &&
                                       turnIsWholeWords(text.size(), wordEnds, side);
                wholeTurns += wholeTurn ? 1 : 0;
                const std::u32string plaintext = decryption(text, side, random);
                ++cases;
                for (std::size_t c = 0; c < prices.size(); ++c) {
                    const breaker::MessageJudge judge =
                        reading
                            ? breaker::MessageJudge(
                                  *models.model, *shelf.models(language, true).model,
                                  models.judge.get(), prices[c], models.wordPairs.get())
                            : breaker::MessageJudge(*models.model, models.judge.get(), prices[c]);
                    const std::vector<bool> cheapest =
                        trueReadingCheapest(judge, plaintext, weights,
                                            settings.explain ? language + " " + kind.name : "",
                                            plaintext.size() - text.size());
                    for (std::size_t w = 0; w < weights.size(); ++w) {
                        right[c][w] += cheapest[w] ? 1 : 0;
                    }
                    wholeRight += wholeTurn && c == 0 && cheapest[0] ? 1 : 0;
                }
            }
        }
        for (std::size_t c = 0; c < prices.size(); ++c) {
            for (std::size_t w = 0; w < weights.size(); ++w) {
                std::printf("| %s | %-12s | %5.1f | %4.2f | %4d | %5.1f %% |\n", language.c_str(),
                            kind.name, prices[c], weights[w], cases, 100.0 * right[c][w] / cases);
            }
        }
        if (wholeTurns > 0) {
            std::printf("| %s | %-12s | a quarter turn of %d of %d also whole words, of "
                        "which %d right |\n",
                        language.c_str(), kind.name, wholeTurns, cases, wholeRight);
        }
        std::fflush(stdout);
    }
}

int main(int argc, char** argv) {
    const Settings settings = parseArguments(argc, argv);
    const auto directory = breaker::ModelDirectory::find();
    ModelShelf shelf(directory);
    if (settings.turns > 0) {
        std::printf("| lang | kind | cut bits | pair weight | cases | true reading cheapest |\n"
                    "|---|---|---|---|---|---|\n");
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
        const HeldOut heldOut = readHeldOut(heldOutFile(language));
        const Models models{language, shelf};
        for (const int side : settings.sides) {
            const int cases = side >= 16 ? settings.bigCases : settings.cases;
            if (!settings.together.empty()) {
                runTogether(settings, models, heldOut, side, cases);
                continue;
            }
            if (settings.messages) {
                for (const Form form : {Form::AsTyped, Form::Capitals, Form::Letters}) {
                    if (std::find(settings.forms.begin(), settings.forms.end(), formName(form)) ==
                        settings.forms.end()) {
                        continue;
                    }
                    Row row;
                    for (int i = 0; i < cases; ++i) {
                        const auto seed = static_cast<std::uint64_t>(side * 100000 + i);
                        cipher::SplitMix64 random(seed);
                        const std::u32string text = messageText(heldOut, side, random, form);
                        runCase(settings, models, {text}, side, seed, random, row);
                    }
                    printRow(language, side, formName(form), row, settings);
                }
                continue;
            }
            Row row;
            for (int i = 0; i < cases; ++i) {
                const auto seed = static_cast<std::uint64_t>(side * 100000 + i);
                cipher::SplitMix64 random(seed);
                const bool withSpaces = i % 2 == 0;
                const std::u32string text = cutText(settings, heldOut, side, random, withSpaces);
                runCase(settings, models, {text}, side, seed, random, row);
            }
            printRow(language, side, settings.whole ? "whole" : "cut", row, settings);
        }
        if (language == settings.languages.back()) {
            printKeyRates(*shelf.models(language, false).model, heldOut.letters, settings.sides);
        }
    }
    return 0;
}
