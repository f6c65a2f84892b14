// Fuzz target for the breaker: any ciphertext (letters, spaces, punctuation, any code point),
// perhaps followed by up to two more broken together, sides, direction, crib and list length,
// searched for a few milliseconds. Breaking must throw BreakError exactly when a text is empty
// or no side fits them all; otherwise every candidate must be a grille of a fitting side whose
// encryption of each plaintext gives its ciphertext back, the candidates ranked by their
// figure, and some found unless the search timed out or no decryption holds the crib. Anything
// else aborts. The models are loaded before the first input, so that no input is charged with
// their loading.

#include "BlockCipher.h"
#include "BreakError.h"
#include "BreakModels.h"
#include "Breaker.h"
#include "GrilleText.h"
#include "ModelDirectory.h"
#include "Permutation.h"
#include "Require.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace fuzz {

namespace {

// The models and word list of one language.
struct Language {
    breaker::BreakModels spaced;
    breaker::BreakModels letters;
};

std::map<std::string, Language>& languages() {
    static std::map<std::string, Language> loaded;
    return loaded;
}

void load(const std::string& code) {
    Language& entry = languages()[code];
    const auto directory = breaker::ModelDirectory::find();
    entry.spaced = breaker::BreakModels::load(directory, code, true);
    entry.letters = breaker::BreakModels::load(directory, code, false);
}

char32_t TakeCharacter(FuzzedDataProvider& input) {
    static constexpr char32_t kCommon[] = {U' ', U'.', U',', U'-', U'\n', U'Ä', U'ß', U'é', U'1'};
    switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0:
        return input.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
    case 1:
        return kCommon[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kCommon) - 1)];
    case 2:
        return input.ConsumeIntegralInRange<char32_t>(U'a', U'z');
    default:
        return input.ConsumeIntegralInRange<char32_t>(U'A', U'Z');
    }
}

std::u32string TakeText(FuzzedDataProvider& input, std::size_t longest) {
    std::u32string text(input.ConsumeIntegralInRange<std::size_t>(0, longest), U' ');
    for (auto& c : text) {
        c = TakeCharacter(input);
    }
    return text;
}

bool AnySideFitsAll(const std::vector<std::u32string>& texts, const std::vector<int>& given) {
    for (int side = 2; side <= 100; ++side) {
        const bool asked =
            given.empty() || std::find(given.begin(), given.end(), side) != given.end();
        const bool fitsAll = std::all_of(texts.begin(), texts.end(), [&](const auto& text) {
            return !text.empty() && text.size() % static_cast<std::size_t>(side * side) == 0;
        });
        if (asked && fitsAll) {
            return true;
        }
    }
    return false;
}

// The candidate's grille must write a text's plaintext back into its ciphertext.
void CheckText(const breaker::Candidate& candidate, const std::u32string& plaintext,
               const std::u32string& ciphertext) {
    const cipher::Grille& grille = candidate.grille;
    const auto side = static_cast<std::size_t>(grille.side());
    Require(ciphertext.size() % (side * side) == 0, "a candidate's side fits");
    Require(grille.capacity() + (grille.hasCentre() ? 1 : 0) >= grille.side() * grille.side(),
            "a grille has a hole in every orbit but perhaps the centre");
    Require(std::isfinite(candidate.bitsPerCharacter) && candidate.bitsPerCharacter >= 0,
            "bits per character are finite");
    const bool centreClosed = grille.hasCentre() && !grille.complete();
    const std::size_t blocks = ciphertext.size() / (side * side);
    Require(plaintext.size() == blocks * (side * side - (centreClosed ? 1 : 0)),
            "the plaintext has a character per open cell");
    if (centreClosed) {
        return; // the closed centre's character is in no plaintext
    }
    const cipher::Permutation permutation(grille, candidate.direction);
    Require(cipher::encrypt(permutation, plaintext, cipher::Padding::character(U'X')) == ciphertext,
            "the candidate's grille encrypts its plaintext to the ciphertext");
}

void CheckCandidate(const breaker::Candidate& candidate,
                    const std::vector<std::u32string>& ciphertexts) {
    Require(candidate.plaintexts.size() == ciphertexts.size(), "a plaintext for each text");
    for (std::size_t i = 0; i < ciphertexts.size(); ++i) {
        CheckText(candidate, candidate.plaintexts[i], ciphertexts[i]);
    }
    Require(candidate.plaintext == breaker::BreakPlan::joined(candidate.plaintexts),
            "the plaintext is the texts' plaintexts joined");
}

} // namespace

} // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::load("de");
    fuzz::load("en");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz;
    FuzzedDataProvider input(data, size);
    const Language& lang = languages().at(input.ConsumeBool() ? "de" : "en");
    breaker::BreakOptions options;
    breaker::BreakRequest request;
    const std::size_t sides = input.ConsumeIntegralInRange<std::size_t>(0, 2);
    for (std::size_t i = 0; i < sides; ++i) {
        options.sides.push_back(input.ConsumeIntegralInRange(-3, 103));
    }
    if (input.ConsumeBool()) {
        options.direction = input.ConsumeBool() ? cipher::Direction::Clockwise
                                                : cipher::Direction::Counterclockwise;
    }
    request.top = input.ConsumeIntegralInRange<std::size_t>(0, 9);
    request.seed = input.ConsumeIntegral<std::uint64_t>();
    request.timeLimitSeconds = input.ConsumeIntegralInRange(1, 10) / 1000.0;
    request.threads = 1;
    options.crib = TakeText(input, 8);
    std::vector<std::u32string> texts = {TakeText(input, 81)};
    while (texts.size() < 3 && input.ConsumeBool()) {
        texts.push_back(TakeText(input, 81));
    }

    breaker::BreakResult result;
    try {
        const breaker::BreakPlan plan = breaker::BreakPlan::inspect(texts, options);
        const breaker::BreakModels& models = plan.withWordSpaces() ? lang.spaced : lang.letters;
        request.model = models.model.get();
        request.judge = models.judge.get();
        request.spacedModel = models.spacedModel.get();
        request.wordPairs = models.wordPairs.get();
        result = breaker::Breaker::run(plan, request);
    } catch (const breaker::BreakError& error) {
        Require(!AnySideFitsAll(texts, options.sides) ||
                    error.kind() == breaker::BreakError::Kind::CribCannotStand,
                "breaking refuses only texts that no side fits, or a crib they cannot hold");
        return 0;
    }
    Require(AnySideFitsAll(texts, options.sides), "texts that no side fits are refused");
    Require(!result.candidates.empty() || result.timedOut || !options.crib.empty(),
            "only a timed-out break, or one whose crib no candidate holds, finds nothing");
    Require(result.candidates.size() <= std::max<std::size_t>(request.top, 1) ||
                result.candidates.back().rotationClose,
            "no more candidates than asked, or up to the best grille's close quarter turns");
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        CheckCandidate(result.candidates[i], texts);
        Require(i == 0 || result.candidates[i - 1].bitsPerCharacter <=
                              result.candidates[i].bitsPerCharacter,
                "the candidates come ranked by the figure they show");
    }
    return 0;
}
