// BreakBench --together: rows of cases that are several letters-only messages of one block
// written with one grille and broken together, a row per count of messages.
#pragma once

#include "CaseRunner.h"
#include "HeldOutText.h"

namespace bench {

void runTogether(const Settings& settings, const Models& models, const HeldOut& heldOut, int side,
                 int cases);

} // namespace bench
