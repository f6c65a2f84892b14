#include "BreakerFixture.h"

#include "BlockCipher.h"
#include "BreakModels.h"
#include "GrilleText.h"
#include "Permutation.h"

#include <map>
#include <tuple>

namespace breaker_test {
namespace {

const breaker::BreakModels& loaded(const std::string& directory, const std::string& language,
                                   bool withSpaces) {
    static std::map<std::tuple<std::string, std::string, bool>, breaker::BreakModels> models;
    auto& slot = models[{directory, language, withSpaces}];
    if (!slot.model) {
        slot = breaker::BreakModels::load(directory, language, withSpaces);
    }
    return slot;
}

} // namespace

const breaker::LanguageModel& model(const std::string& language, bool withSpaces) {
    return *loaded(MORVALIT_MODEL_DIR, language, withSpaces).model;
}

const breaker::RotationJudge& judge(const std::string& language) {
    return *loaded(MORVALIT_MODEL_DIR, language, true).judge;
}

const breaker::RotationJudge* words(const std::string& language) {
    return loaded(MORVALIT_MODEL_DIR, language, true).judge.get();
}

const breaker::LanguageModel& testModel(const std::string& language, bool withSpaces) {
    return *loaded(MORVALIT_TEST_MODEL_DIR, language, withSpaces).model;
}

std::u32string encryptWithKey(const std::string& key, bool clockwise, const std::u32string& text) {
    const cipher::Permutation permutation(cipher::parseKey(key),
                                          clockwise ? cipher::Direction::Clockwise
                                                    : cipher::Direction::Counterclockwise);
    return cipher::encrypt(permutation, text, cipher::Padding::character(U'X'));
}

} // namespace breaker_test
