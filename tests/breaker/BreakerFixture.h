#pragma once
// The language models and word lists of the build tree, loaded once for all breaker tests,
// and a helper that encrypts a text with the cipher library as `encrypt` does.

#include "LanguageModel.h"
#include "RotationJudge.h"

#include <memory>
#include <string>

namespace breaker_test {

const breaker::LanguageModel& model(const std::string& language, bool withSpaces);
const breaker::RotationJudge& judge(const std::string& language);

// text through the grille of the key in the direction, padded with 'X'.
std::u32string encryptWithKey(const std::string& key, bool clockwise, const std::u32string& text);

} // namespace breaker_test
