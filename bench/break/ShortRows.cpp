#include "ShortRows.h"

#include <algorithm>
#include <string>

namespace bench {
namespace {

// A band of the share of the square a message fills, in per cent: at least low, below high.
struct FillBand {
    int low = 0;
    int high = 0;
};

constexpr FillBand kBands[] = {{40, 55}, {55, 70}};

// Whole words from a sentence start, as many as fit in a length drawn within the band; drawn
// again while the words fall short of the band.
std::u32string shortMessage(const HeldOut& heldOut, int side, const FillBand& band,
                            cipher::SplitMix64& random, Form form) {
    const auto cells = static_cast<std::size_t>(side * side);
    const std::size_t low = (cells * static_cast<std::size_t>(band.low) + 99) / 100;
    const std::size_t high = (cells * static_cast<std::size_t>(band.high) + 99) / 100; // excluded
    for (;;) {
        const std::size_t length = low + random.below(high - low);
        std::u32string text = messageOfLength(heldOut, length, random, form);
        if (text.size() >= low) {
            return text;
        }
    }
}

} // namespace

void runShortMessages(const Settings& settings, const Models& models, const HeldOut& heldOut,
                      int side, int cases) {
    for (const FillBand& band : kBands) {
        for (const Form form : {Form::Capitals, Form::Letters}) {
            if (std::find(settings.forms.begin(), settings.forms.end(), formName(form)) ==
                settings.forms.end()) {
                continue;
            }
            Row row;
            for (int i = 0; i < cases; ++i) {
                const auto seed = static_cast<std::uint64_t>(side * 100000 + band.low * 1000 + i);
                cipher::SplitMix64 random(seed);
                const std::u32string text = shortMessage(heldOut, side, band, random, form);
                runCase(settings, models, {text}, side, seed, random, row);
            }
            const std::string name = std::string(formName(form)) + " " + std::to_string(band.low) +
                                     "-" + std::to_string(band.high) + " %";
            printRow(models.language, side, name.c_str(), row, settings);
        }
    }
}

} // namespace bench
