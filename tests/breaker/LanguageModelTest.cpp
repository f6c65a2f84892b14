// The models rank real text above its own letters shuffled, and each language above the other
// on its own text.
#include "BreakerFixture.h"
#include "CellSymbols.h"
#include "SplitMix64.h"

#include <gtest/gtest.h>

namespace {

struct TextRow {
    const char* name;
    const char* language;
    const char32_t* text;
};

// Tests are listed and reported by the row's name.
void PrintTo(const TextRow& row, std::ostream* out) {
    *out << row.name;
}

const TextRow kTexts[] = {
    {"GermanWithSpaces", "de", U"DER HUND LIEF UEBER DIE STRASSE UND BELLTE DEN NACHBARN AN"},
    {"GermanLettersOnly", "de", U"WIRTREFFENUNSMORGENUMACHTUHRAMALTENBAHNHOFHINTERDERKIRCHE"},
    {"EnglishWithSpaces", "en", U"THE COMMITTEE WILL MEET ON TUESDAY TO DISCUSS THE BUDGET"},
    {"EnglishLettersOnly", "en", U"ITWASTHEBESTOFTIMESITWASTHEWORSTOFTIMESITWASTHEAGEOFWISDOM"},
};

double bitsPerSymbol(const breaker::LanguageModel& model, const std::u32string& text) {
    const auto symbols = breaker::CellSymbols::symbols(text, model.withSpaces());
    return breaker::LanguageModel::bitsPerSymbol(model.textCost(symbols.data(), symbols.size()),
                                                 symbols.size());
}

std::u32string shuffled(std::u32string text, std::uint64_t seed) {
    cipher::SplitMix64 random(seed);
    for (std::size_t i = text.size() - 1; i > 0; --i) {
        std::swap(text[i], text[random.below(i + 1)]);
    }
    return text;
}

class ModelOnText : public testing::TestWithParam<TextRow> {};

TEST_P(ModelOnText, RealTextBeatsItsLettersShuffled) {
    const TextRow& row = GetParam();
    const std::u32string text = row.text;
    const auto& model =
        breaker_test::model(row.language, breaker::CellSymbols::hasNonLetters(text));
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        EXPECT_LT(bitsPerSymbol(model, text) + 1.0, bitsPerSymbol(model, shuffled(text, seed)))
            << "seed " << seed;
    }
}

TEST_P(ModelOnText, OwnLanguageScoresBetter) {
    const TextRow& row = GetParam();
    const std::u32string text = row.text;
    const bool spaces = breaker::CellSymbols::hasNonLetters(text);
    const std::string other = std::string(row.language) == "de" ? "en" : "de";
    EXPECT_LT(bitsPerSymbol(breaker_test::model(row.language, spaces), text),
              bitsPerSymbol(breaker_test::model(other, spaces), text));
}

INSTANTIATE_TEST_SUITE_P(Texts, ModelOnText, testing::ValuesIn(kTexts),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(LanguageModel, RefusesAFileThatIsNoModel) {
    EXPECT_THROW(breaker::LanguageModel(std::string(MORVALIT_MODEL_DIR) + "/../../CMakeCache.txt"),
                 std::runtime_error);
    EXPECT_THROW(breaker::LanguageModel("/nonexistent/de-spaces.lm"), std::runtime_error);
}

} // namespace
