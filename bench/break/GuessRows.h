// BreakBench --guess: how often the language of a letters-only message is told right from its
// ciphertext alone, as --lang auto tells it. Nothing is searched. A row per side and language,
// with the languages chosen instead, and per side a row over all languages.
#pragma once

#include "CaseRunner.h"

namespace bench {

void runGuesses(const Settings& settings, const ModelShelf& shelf);

} // namespace bench
