#include "MessageRows.h"

#include <algorithm>

namespace bench {

void runMessages(const Settings& settings, const Models& models, const HeldOut& heldOut, int side,
                 int cases) {
    for (const Form form : {Form::AsTyped, Form::Capitals, Form::Letters}) {
        if (std::find(settings.forms.begin(), settings.forms.end(), formName(form)) ==
            settings.forms.end()) {
            continue;
        }
        Row row;
        for (int i = 0; i < cases; ++i) {
            const auto seed = static_cast<std::uint64_t>(side * 100000 + i);
            cipher::SplitMix64 random(seed);
            const std::u32string text = messageText(heldOut, side, random, form);
            runCase(settings, models, {text}, side, seed, random, row);
        }
        printRow(models.language, side, formName(form), row, settings);
    }
}

} // namespace bench
