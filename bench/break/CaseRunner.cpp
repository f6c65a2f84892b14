#include "CaseRunner.h"

#include "BlockCipher.h"
#include "Breaker.h"
#include "CellSymbols.h"
#include "GrilleText.h"
#include "KeyScorer.h"
#include "LanguageGuess.h"
#include "Permutation.h"
#include "RandomGrille.h"
#include "Utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {
namespace {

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

} // namespace

std::string ModelShelf::guess(const breaker::BreakPlan& plan) const {
    return breaker::LanguageGuess::choose(directory_, plan, nullptr);
}

double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void runCase(const Settings& settings, const Models& models,
             const std::vector<std::u32string>& texts, int side, std::uint64_t seed,
             cipher::SplitMix64& random, Row& row, const std::u32string& crib) {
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
    breaker::BreakOptions options;
    options.crib = crib;
    const breaker::BreakPlan plan = breaker::BreakPlan::inspect(std::move(ciphertexts), options);
    const bool spaced = plan.withWordSpaces();
    breaker::BreakRequest request;
    models.shelf.models(models.language, spaced); // a model is read before the clock starts
    request.threads = settings.threads;
    request.seed = seed;
    request.timeLimitSeconds = settings.seconds;
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBegin = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const std::string used = settings.autoLanguage ? models.shelf.guess(plan) : models.language;
    row.languageRight += used == models.language ? 1 : 0;
    const auto& loaded = models.shelf.models(used, spaced);
    request.model = loaded.model.get();
    request.judge = loaded.judge.get();
    request.spacedModel = loaded.spacedModel.get();
    request.wordPairs = loaded.wordPairs.get();
    request.settings = breaker::JudgeSettings::of(used);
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

} // namespace bench
