#pragma once
// The language models and word lists, loaded once for all breaker tests: those of the build
// tree (made from the fortunes) for searches, and the small ones made from the texts in
// tests/data for figures that must not move with the fortunes. And a helper that encrypts a
// text with the cipher library as `encrypt` does.

#include "LanguageModel.h"
#include "RotationJudge.h"

#include <string>

namespace breaker_test {

const breaker::LanguageModel& model(const std::string& language, bool withSpaces);
const breaker::RotationJudge& judge(const std::string& language);
// The judge of a language, or null where no word list of it is installed.
const breaker::RotationJudge* words(const std::string& language);
const breaker::LanguageModel& testModel(const std::string& language, bool withSpaces);

// text through the grille of the key in the direction, padded with 'X'.
std::u32string encryptWithKey(const std::string& key, bool clockwise, const std::u32string& text);

} // namespace breaker_test
