// BreakBench's cut rows: cases cut from random places of the held-out text, half with word
// spaces and half letters only (with --whole whole words, with --padded padded), one row a side.
#pragma once

#include "CaseRunner.h"
#include "HeldOutText.h"

namespace bench {

void runCuts(const Settings& settings, const Models& models, const HeldOut& heldOut, int side,
             int cases);

} // namespace bench
