#include "CutRows.h"

namespace bench {

void runCuts(const Settings& settings, const Models& models, const HeldOut& heldOut, int side,
             int cases) {
    Row row;
    for (int i = 0; i < cases; ++i) {
        const auto seed = static_cast<std::uint64_t>(side * 100000 + i);
        cipher::SplitMix64 random(seed);
        const bool withSpaces = i % 2 == 0;
        const std::u32string text = cutText(settings, heldOut, side, random, withSpaces);
        runCase(settings, models, {text}, side, seed, random, row);
    }
    printRow(models.language, side, settings.whole ? "whole" : "cut", row, settings);
}

} // namespace bench
