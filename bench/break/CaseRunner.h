// The runner BreakBench's rows share: the models of each language, loaded once, and one case
// encrypted through a random grille, broken and counted into its row.
#pragma once

#include "BenchSettings.h"
#include "BreakModels.h"
#include "SplitMix64.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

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
    std::string guess(const breaker::BreakPlan& plan) const;

private:
    std::filesystem::path directory_;
    std::map<std::pair<std::string, bool>, breaker::BreakModels> shelf_;
};

// The language of the case's text and where its models are.
struct Models {
    std::string language;
    ModelShelf& shelf;
};

struct Row {
    int cases = 0;
    int first = 0;
    int upToTurn = 0;
    std::vector<double> seconds;
    std::vector<double> cpuSeconds; // process CPU time, all threads
    int languageRight = 0;          // with --auto: cases whose language was guessed right
};

// CPU seconds of the process (all threads) or of the calling thread.
double cpuSeconds(clockid_t clock);

// The texts through one random grille, each padded on its own, broken together.
void runCase(const Settings& settings, const Models& models,
             const std::vector<std::u32string>& texts, int side, std::uint64_t seed,
             cipher::SplitMix64& random, Row& row);

void printRow(const std::string& language, int side, const char* form, Row& row,
              const Settings& settings);

} // namespace bench
