// BreakBench --short: messages that fill only part of their square, the rest random capitals
// as encrypt pads it; a row per side, form (capitals with word spaces, letters only) and band
// of the share of the square the message fills.
#pragma once

#include "CaseRunner.h"
#include "HeldOutText.h"

namespace bench {

void runShortMessages(const Settings& settings, const Models& models, const HeldOut& heldOut,
                      int side, int cases);

} // namespace bench
