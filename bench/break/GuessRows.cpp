#include "GuessRows.h"

#include "BlockCipher.h"
#include "HeldOutText.h"
#include "Permutation.h"
#include "RandomGrille.h"

#include <cstdio>
#include <map>

namespace bench {
namespace {

// Seeds apart from the breaking rows', so that a guess is not measured on their cases.
constexpr std::uint64_t kGuessSeeds = 900000000;

// The ciphertext of a letters-only message through a random grille, padded as encrypt pads it.
std::u32string letterCiphertext(const HeldOut& heldOut, int side, std::uint64_t seed) {
    cipher::SplitMix64 random(seed);
    const std::u32string text = messageText(heldOut, side, random, Form::Letters);
    const auto direction =
        random.below(2) == 0 ? cipher::Direction::Clockwise : cipher::Direction::Counterclockwise;
    const cipher::Permutation permutation(cipher::randomGrille(side, random.next()), direction);
    return cipher::encrypt(permutation, text, cipher::Padding::random(seed));
}

std::string chosenInstead(const std::map<std::string, int>& wrong) {
    std::string list;
    for (const auto& [language, count] : wrong) {
        list += (list.empty() ? "" : ", ") + language + " " + std::to_string(count);
    }
    return list.empty() ? "-" : list;
}

} // namespace

void runGuesses(const Settings& settings, const ModelShelf& shelf) {
    std::printf(
        "| side | lang | cases | language right | chosen instead |\n|---|---|---|---|---|\n");
    std::map<std::string, HeldOut> heldOut;
    for (const auto& language : settings.languages) {
        heldOut.emplace(language, readHeldOut(language));
    }
    for (const int side : settings.sides) {
        int allCases = 0;
        int allRight = 0;
        for (const auto& language : settings.languages) {
            int right = 0;
            std::map<std::string, int> wrong;
            for (int i = 0; i < settings.cases; ++i) {
                const auto seed = kGuessSeeds + static_cast<std::uint64_t>(side * 100000 + i);
                const std::string guessed = shelf.guess(breaker::BreakPlan::inspect(
                    {letterCiphertext(heldOut.at(language), side, seed)}, {}));
                right += guessed == language ? 1 : 0;
                wrong[guessed] += guessed == language ? 0 : 1;
            }
            std::erase_if(wrong, [](const auto& entry) { return entry.second == 0; });
            std::printf("| %2d | %s | %3d | %5.1f %% | %s |\n", side, language.c_str(),
                        settings.cases, 100.0 * right / settings.cases,
                        chosenInstead(wrong).c_str());
            allCases += settings.cases;
            allRight += right;
        }
        std::printf("| %2d | all | %3d | %5.1f %% | |\n", side, allCases,
                    100.0 * allRight / allCases);
        std::fflush(stdout);
    }
}

} // namespace bench
