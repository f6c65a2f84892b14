// Planning a break: the texts refused with one line naming the fault, the text kind and the
// crib in its form decided once, and the layouts the search tries.
#include "BreakPlan.h"
#include "BreakError.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

struct ErrorRow {
    const char* name;
    std::vector<std::u32string> ciphertexts;
    std::vector<std::string> names; // as the caller names the texts; empty: numbered
    int side;
    const char* message;
    breaker::BreakError::Kind kind = breaker::BreakError::Kind::Other;
    std::size_t length = 0;     // of the text at fault, for the kinds of length
    const char32_t* crib = U""; // as typed
};

// Tests are listed and reported by the row's name.
void PrintTo(const ErrorRow& row, std::ostream* out) {
    *out << row.name;
}

const std::u32string k25 = U"ABCDEFGHIJKLMNOPQRSTUVWXY";
const std::u32string k36 = U"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ";

const ErrorRow kErrors[] = {
    {"EmptyText", {U""}, {}, 0, "the ciphertext is empty", breaker::BreakError::Kind::EmptyText},
    {"NoSideFits",
     {U"ABCDEFG"},
     {},
     0,
     "no grille side fits 7 characters (the length must be a multiple of side x side)",
     breaker::BreakError::Kind::NoSideFits,
     7},
    {"GivenSideDoesNotFit",
     {U"ABCDEFGHIJKLMNOP"},
     {},
     3,
     "the side does not fit 16 characters (the length must be a multiple of side x side)",
     breaker::BreakError::Kind::SideDoesNotFit,
     16},
    {"NoTextGiven", {}, {}, 0, "no ciphertext given"},
    {"SecondTextEmpty", {k36, U""}, {}, 0, "text 2 is empty", breaker::BreakError::Kind::EmptyText},
    {"NoSideFitsTheThirdText",
     {k36, k36, U"ABCDEFG"},
     {},
     0,
     "text 3: no grille side fits 7 characters (the length must be a multiple of side x side)",
     breaker::BreakError::Kind::NoSideFits,
     7},
    {"GivenSideDoesNotFitTheSecondFile",
     {k36, k25},
     {"a.txt", "b.txt"},
     6,
     "b.txt: the side does not fit 25 characters (the length must be a multiple of side x "
     "side)",
     breaker::BreakError::Kind::SideDoesNotFit,
     25},
    {"NoCommonSide",
     {k25, k36},
     {},
     0,
     "no grille side fits every text: text 2 (36 characters) fits sides 2, 3 and 6, text 1 "
     "side 5"},
    {"NoCommonSideWithTheTextsBefore",
     {k36, k36 + k36, k25},
     {"a.txt", "b.txt", "c.txt"},
     0,
     "no grille side fits every text: c.txt (25 characters) fits side 5, the texts before it "
     "sides 2, 3 and 6"},
    {"CribLettersNotInTheText",
     {U"ABCDEFGHIJKLMNOP"},
     {},
     0,
     "the crib cannot stand in the ciphertext: it lacks some of the crib's letters",
     breaker::BreakError::Kind::CribCannotStand,
     0,
     U"ZEBRA"},
    {"CribLetterTooOften",
     {U"ABCDEFGHIJKLMNOP"},
     {},
     0,
     "the crib cannot stand in the ciphertext: it lacks some of the crib's letters",
     breaker::BreakError::Kind::CribCannotStand,
     0,
     U"ABBA"},
    {"CribInNoneOfTheTexts",
     {U"ABCDEFGHIJKLMNOP", U"QRSTUVWXYZABCDEF"},
     {},
     0,
     "the crib cannot stand in any of the texts: each lacks some of the crib's letters",
     breaker::BreakError::Kind::CribCannotStand,
     0,
     U"AXP"},
};

class Refusal : public testing::TestWithParam<ErrorRow> {};

TEST_P(Refusal, NamesWhatCannotBeSearched) {
    const ErrorRow& row = GetParam();
    breaker::BreakOptions options;
    options.names = row.names;
    if (row.side != 0) {
        options.sides = {row.side};
    }
    options.crib = row.crib;
    try {
        breaker::BreakPlan::inspect(row.ciphertexts, options);
        FAIL() << "no error";
    } catch (const breaker::BreakError& error) {
        EXPECT_STREQ(error.what(), row.message);
        EXPECT_EQ(error.kind(), row.kind);
        EXPECT_EQ(error.length(), row.length);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, Refusal, testing::ValuesIn(kErrors),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

struct CribFormRow {
    const char* name;
    const char32_t* ciphertext;
    const char32_t* crib;
    bool withWordSpaces;
    const char32_t* planned;
};

void PrintTo(const CribFormRow& row, std::ostream* out) {
    *out << row.name;
}

// The crib is folded as encrypt --letters folds a text, or kept as typed with word spaces; a
// crib that stands in a text only in its folded form is not refused.
const CribFormRow kCribForms[] = {
    {"LettersOnlyFoldsUmlauts", U"NLOEKXXXXXXXXXXX", U"Köln", false, U"KOELN"},
    {"WithSpacesKeepsItAsTyped", U"IN KÖLN AM DOMXX", U"in Köln", true, U"in Köln"},
    {"LettersOnlyDropsSpaces", U"NEWYORKXXXXXXXXX", U"New York", false, U"NEWYORK"},
};

class CribForm : public testing::TestWithParam<CribFormRow> {};

TEST_P(CribForm, IsTheFormTheTextsWereWrittenIn) {
    const CribFormRow& row = GetParam();
    breaker::BreakOptions options;
    options.crib = row.crib;
    const auto plan = breaker::BreakPlan::inspect({row.ciphertext}, options);
    EXPECT_EQ(plan.withWordSpaces(), row.withWordSpaces);
    EXPECT_EQ(plan.crib(), row.planned);
}

INSTANTIATE_TEST_SUITE_P(Cribs, CribForm, testing::ValuesIn(kCribForms),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

// One letter beside spaces makes texts broken together texts with word spaces, and judging
// reads letters only with the spaced model, a single text also by its word pairs.
TEST(BreakPlan, DecidesTheTextKindAndTheJudgingModelsForAllTexts) {
    const std::u32string letters(16, U'A');
    const auto alone = breaker::BreakPlan::inspect({letters}, {});
    EXPECT_FALSE(alone.withWordSpaces());
    EXPECT_TRUE(alone.judgesWithSpacedModel());
    EXPECT_TRUE(alone.judgesWithWordPairs());
    const auto together = breaker::BreakPlan::inspect({letters, letters}, {});
    EXPECT_TRUE(together.judgesWithSpacedModel());
    EXPECT_FALSE(together.judgesWithWordPairs());
    EXPECT_EQ(together.joined(), letters + letters);
    const auto spaced = breaker::BreakPlan::inspect({letters, U"AAAAAAA AAAAAAAA"}, {});
    EXPECT_TRUE(spaced.withWordSpaces());
    EXPECT_FALSE(spaced.judgesWithSpacedModel());
}

struct LayoutRow {
    const char* name;
    std::vector<int> sides; // asked for
    bool backwards;
    bool clockwiseOnly;
    // side, clockwise, centre open, backwards, shape, in search order
    std::vector<std::tuple<int, bool, bool, bool, std::size_t>> layouts;
};

void PrintTo(const LayoutRow& row, std::ostream* out) {
    *out << row.name;
}

const LayoutRow kLayouts[] = {
    {"EvenSideBothDirections",
     {4},
     false,
     false,
     {{4, true, true, false, 0}, {4, false, true, false, 0}}},
    {"OddSideCentreOpenAndClosed",
     {3},
     false,
     false,
     {{3, true, true, false, 0},
      {3, true, false, false, 1},
      {3, false, true, false, 0},
      {3, false, false, false, 1}}},
    {"BackwardsOneDirection",
     {2, 4},
     true,
     true,
     {{2, true, true, false, 0},
      {2, true, true, true, 1},
      {4, true, true, false, 2},
      {4, true, true, true, 3}}},
};

class Layouts : public testing::TestWithParam<LayoutRow> {};

// Layouts of one shape read a grille alike but for the direction.
TEST_P(Layouts, AreEverySideDirectionCentreAndReading) {
    const LayoutRow& row = GetParam();
    breaker::BreakOptions options;
    options.sides = row.sides;
    options.backwards = row.backwards;
    if (row.clockwiseOnly) {
        options.direction = cipher::Direction::Clockwise;
    }
    const auto plan = breaker::BreakPlan::inspect({std::u32string(144, U'A')}, options);
    std::vector<std::tuple<int, bool, bool, bool, std::size_t>> layouts;
    for (const auto& layout : plan.layouts()) {
        layouts.emplace_back(layout.side, layout.clockwise(), layout.centreOpen, layout.backwards,
                             layout.shape);
    }
    EXPECT_EQ(layouts, row.layouts);
}

INSTANTIATE_TEST_SUITE_P(Plans, Layouts, testing::ValuesIn(kLayouts),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(BreakPlan, FittingSidesDivideTheLength) {
    EXPECT_EQ(breaker::BreakPlan::fittingSides(36), (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(breaker::BreakPlan::fittingSides(7), std::vector<int>{});
}

} // namespace
