#include "BreakerFixture.h"

#include "BlockCipher.h"
#include "GrilleText.h"
#include "ModelDirectory.h"
#include "Permutation.h"

#include <map>

namespace breaker_test {

const breaker::LanguageModel& model(const std::string& language, bool withSpaces) {
    static std::map<std::pair<std::string, bool>, std::unique_ptr<breaker::LanguageModel>> models;
    auto& slot = models[{language, withSpaces}];
    if (!slot) {
        slot = std::make_unique<breaker::LanguageModel>(
            breaker::ModelDirectory::model(MORVALIT_MODEL_DIR, language, withSpaces));
    }
    return *slot;
}

const breaker::RotationJudge& judge(const std::string& language) {
    static std::map<std::string, std::unique_ptr<breaker::RotationJudge>> judges;
    auto& slot = judges[language];
    if (!slot) {
        slot =
            std::make_unique<breaker::RotationJudge>(breaker::RotationJudge::wordListFor(language));
    }
    return *slot;
}

std::u32string encryptWithKey(const std::string& key, bool clockwise, const std::u32string& text) {
    const cipher::Permutation permutation(cipher::parseKey(key),
                                          clockwise ? cipher::Direction::Clockwise
                                                    : cipher::Direction::Counterclockwise);
    return cipher::encrypt(permutation, text, cipher::Padding::character(U'X'));
}

} // namespace breaker_test
