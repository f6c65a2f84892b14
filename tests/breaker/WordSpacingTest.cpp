// Spacing letters with word spaces: the cheapest spacing of each prefix must be the cheapest of
// every way to place word spaces between its letters, scored by the model as one text, after
// the sentence start's two word spaces or from nothing.
#include "WordSpacing.h"
#include "BreakerFixture.h"
#include "ModelFormat.h"
#include "TextNormaliser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

struct SpacingRow {
    const char* name;
    const char* language;
    const char* letters;
    breaker::WordSpacing::Start start;
};

// Tests are listed and reported by the row's name.
void PrintTo(const SpacingRow& row, std::ostream* out) {
    *out << row.name;
}

using Start = breaker::WordSpacing::Start;

const SpacingRow kSpacings[] = {
    {"SentenceGerman", "de", "KOMMUNDBRING", Start::Sentence},
    {"AnywhereGerman", "de", "NGVELMONACH", Start::Anywhere},
    {"SentenceEnglish", "en", "ITWASADARKN", Start::Sentence},
    {"AnywhereRandom", "en", "QXJVWZKPQB", Start::Anywhere},
    {"SingleLetter", "fr", "A", Start::Sentence},
    {"Empty", "de", "", Start::Sentence},
};

// The model's cost in bits of the letters with a word space before each letter whose bit is
// set in spaces (and after the last when trailing), the start's symbols read first for free.
double spacedCost(const breaker::LanguageModel& model, const std::vector<std::uint8_t>& letters,
                  unsigned spaces, bool trailing, Start start) {
    std::vector<std::uint8_t> text;
    if (start == Start::Sentence) {
        text = {langmodel::kSpace, langmodel::kSpace};
    }
    const auto free = model.textCost(text.data(), text.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if ((spaces >> i & 1U) != 0) {
            text.push_back(langmodel::kSpace);
        }
        text.push_back(static_cast<std::uint8_t>(letters[i] + 1));
    }
    if (trailing) {
        text.push_back(langmodel::kSpace);
    }
    return static_cast<double>(model.textCost(text.data(), text.size()) - free) /
           langmodel::kCostScale;
}

class Spacing : public testing::TestWithParam<SpacingRow> {};

TEST_P(Spacing, EachPrefixCostsItsCheapestPlacingOfSpaces) {
    const SpacingRow& row = GetParam();
    const auto& model = breaker_test::model(row.language, true);
    const auto letters = langmodel::TextNormaliser::lettersOnly(row.letters);
    const breaker::WordSpacing reading(model, letters, row.start);
    ASSERT_EQ(reading.open().size(), letters.size() + 1);
    ASSERT_EQ(reading.closed().size(), letters.size() + 1);
    for (std::size_t length = 0; length <= letters.size(); ++length) {
        const std::vector<std::uint8_t> prefix(letters.begin(),
                                               letters.begin() + static_cast<long>(length));
        // a space before the first letter only where the text may start anywhere; never two
        const unsigned first = row.start == Start::Sentence ? 2U : 1U;
        double open = std::numeric_limits<double>::infinity();
        double closed = open;
        for (unsigned spaces = 0; spaces < (1U << length); spaces += first == 2U ? 2U : 1U) {
            open = std::min(open, spacedCost(model, prefix, spaces, false, row.start));
            closed = std::min(closed, spacedCost(model, prefix, spaces, true, row.start));
        }
        if (length == 0 && row.start == Start::Sentence) {
            closed = 0; // the start already ends in a word space
        }
        EXPECT_DOUBLE_EQ(reading.open()[length], open) << "first " << length << " letters";
        EXPECT_DOUBLE_EQ(reading.closed()[length], closed) << "first " << length << " letters";
    }
}

INSTANTIATE_TEST_SUITE_P(Spacings, Spacing, testing::ValuesIn(kSpacings),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace
