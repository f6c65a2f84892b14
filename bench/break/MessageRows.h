// BreakBench --messages: cases that are messages from a sentence start, random capitals filling
// the square, a row per side and form (as typed, capitals with word spaces, letters only).
#pragma once

#include "CaseRunner.h"
#include "HeldOutText.h"

namespace bench {

void runMessages(const Settings& settings, const Models& models, const HeldOut& heldOut, int side,
                 int cases);

} // namespace bench
