// BreakBench's closing table: keys scored per second on one core for each side, each key one
// digit away from the last as annealing tries them, scored over the whole text (KeyScorer) or
// by the n-grams the change touches (MoveScorer).
#pragma once

#include "LanguageModel.h"

#include <string>
#include <vector>

namespace bench {

void printKeyRates(const breaker::LanguageModel& model, const std::u32string& letters,
                   const std::vector<int>& sides);

} // namespace bench
