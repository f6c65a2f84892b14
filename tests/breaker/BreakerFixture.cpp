#include "BreakerFixture.h"

#include "BlockCipher.h"
#include "BreakModels.h"
#include "GrilleText.h"
#include "ModelDirectory.h"
#include "Permutation.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace breaker_test {
namespace {

// Each model and word list is read once per test program: under the sanitizers reading the
// German word list takes seconds.
const breaker::LanguageModel& loaded(const std::string& directory, const std::string& language,
                                     bool withSpaces) {
    static std::map<std::tuple<std::string, std::string, bool>,
                    std::unique_ptr<breaker::LanguageModel>>
        models;
    auto& slot = models[{directory, language, withSpaces}];
    if (!slot) {
        slot = std::make_unique<breaker::LanguageModel>(
            breaker::ModelDirectory::model(directory, language, withSpaces), withSpaces);
    }
    return *slot;
}

} // namespace

const breaker::LanguageModel& model(const std::string& language, bool withSpaces) {
    return loaded(MORVALIT_MODEL_DIR, language, withSpaces);
}

const breaker::RotationJudge& judge(const std::string& language) {
    const auto* found = words(language);
    if (found == nullptr) {
        throw std::runtime_error("no word list installed for " + language);
    }
    return *found;
}

const breaker::RotationJudge* words(const std::string& language) {
    static std::map<std::string, std::unique_ptr<breaker::RotationJudge>> judges;
    const auto [slot, added] = judges.try_emplace(language);
    const auto list = breaker::RotationJudge::wordListFor(language);
    if (added && list && std::filesystem::exists(*list)) {
        slot->second = breaker::BreakModels::loadJudge(*list);
    }
    return slot->second.get();
}

const breaker::LanguageModel& testModel(const std::string& language, bool withSpaces) {
    return loaded(MORVALIT_TEST_MODEL_DIR, language, withSpaces);
}

std::u32string encryptWithKey(const std::string& key, bool clockwise, const std::u32string& text) {
    const cipher::Permutation permutation(cipher::parseKey(key),
                                          clockwise ? cipher::Direction::Clockwise
                                                    : cipher::Direction::Counterclockwise);
    return cipher::encrypt(permutation, text, cipher::Padding::character(U'X'));
}

} // namespace breaker_test
