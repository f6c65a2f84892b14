#include "TogetherRows.h"

namespace bench {

void runTogether(const Settings& settings, const Models& models, const HeldOut& heldOut, int side,
                 int cases) {
    for (const int count : settings.together) {
        Row row;
        for (int i = 0; i < cases; ++i) {
            const auto seed = static_cast<std::uint64_t>(side * 100000 + count * 1000 + i);
            cipher::SplitMix64 random(seed);
            std::vector<std::u32string> texts;
            for (int k = 0; k < count; ++k) {
                texts.push_back(messageText(heldOut, side, random, Form::Letters));
            }
            runCase(settings, models, texts, side, seed, random, row);
        }
        const std::string form = std::to_string(count) + " msg";
        printRow(models.language, side, form.c_str(), row, settings);
    }
}

} // namespace bench
