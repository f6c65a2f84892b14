#include "LanguageModels.h"

#include "ModelDirectory.h"

#include <filesystem>

namespace workshop {

LanguageModels LanguageModels::load(const std::string& language, bool withSpaces) {
    LanguageModels models;
    const auto directory = breaker::ModelDirectory::find();
    models.model = std::make_unique<breaker::LanguageModel>(
        breaker::ModelDirectory::model(directory, language, withSpaces), withSpaces);
    const auto words = breaker::RotationJudge::wordListFor(language);
    if (std::filesystem::exists(words)) {
        models.judge = std::make_unique<breaker::RotationJudge>(words);
    }
    return models;
}

} // namespace workshop
