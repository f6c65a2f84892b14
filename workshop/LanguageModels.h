#pragma once
// The breaker's models for one language: the letter model and, when the word list is installed,
// the word evidence that tells a grille from its quarter turns. No Qt.

#include "LanguageModel.h"
#include "RotationJudge.h"

#include <memory>
#include <string>

namespace workshop {

struct LanguageModels {
    std::unique_ptr<breaker::LanguageModel> model;
    std::unique_ptr<breaker::RotationJudge> judge;

    // language "de" or "en"; throws std::runtime_error naming what is missing.
    static LanguageModels load(const std::string& language, bool withSpaces);
};

} // namespace workshop
