// BreakBench --turns: nothing is searched; cuts and messages are judged in their eight readings
// by the grille (four quarter turns, two directions), and the rows tell how often the true
// reading cost least, for each price of a cut and weight of the word pairs asked for.
#pragma once

#include "CaseRunner.h"

#include <string>

namespace bench {

void judgeTurns(const Settings& settings, ModelShelf& shelf, const std::string& language);

} // namespace bench
