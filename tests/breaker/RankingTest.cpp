// Ranking judged keys: the order shown, the winner's close quarter turns marked, and the word
// pairs weighed among the decryptions of one grille in either direction.
#include "Ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RankingRow {
    const char* name;
    std::vector<breaker::Ranking::Placing> placings; // same grille as, bits, bits per character
    std::size_t top;
    std::vector<std::size_t> order; // as shown
    bool close;
};

// Tests are listed and reported by the row's name.
void PrintTo(const RankingRow& row, std::ostream* out) {
    *out << row.name;
}

const RankingRow kRankings[] = {
    {"ClearWinnerShowsTop", {{0, 100, 1.0}, {0, 110, 1.1}, {1, 105, 1.05}}, 2, {0, 2}, false},
    {"CloseTurnShownBeyondTop",
     {{0, 100, 1.0}, {1, 101, 1.01}, {2, 101.5, 1.015}, {0, 102, 1.02}},
     1,
     {0, 1, 2, 3},
     true},
    {"TurnJustOutsideTheMargin", {{0, 100, 1.0}, {1, 101, 1.01}, {0, 103, 1.03}}, 1, {0}, false},
    {"OrderedByFigureNotBits", {{0, 200, 2.0}, {1, 150, 1.5}}, 2, {1, 0}, false},
};

class RankingOrder : public testing::TestWithParam<RankingRow> {};

TEST_P(RankingOrder, ShowsTheWinnersCloseTurns) {
    const RankingRow& row = GetParam();
    const auto ranking = breaker::Ranking::order(row.placings, row.top);
    const std::vector<std::size_t> shown(
        ranking.order.begin(), ranking.order.begin() + static_cast<std::ptrdiff_t>(ranking.shown));
    EXPECT_EQ(shown, row.order);
    EXPECT_EQ(ranking.close, row.close);
}

INSTANTIATE_TEST_SUITE_P(Orders, RankingOrder, testing::ValuesIn(kRankings),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

struct WordPairRow {
    const char* name;
    std::vector<breaker::Ranking::WordPairScore> scores; // same grille as, bits, word-pair bits
    std::vector<double> bits;
};

void PrintTo(const WordPairRow& row, std::ostream* out) {
    *out << row.name;
}

// With weight 0.5: each decryption pays half its word-pair bits beyond its grille's cheapest.
const WordPairRow kWordPairs[] = {
    {"CheapestOfAFamilyPaysNothing", {{0, 100, 40}, {0, 98, 60}}, {100, 108}},
    {"FamiliesApart",
     {{0, 100, 40}, {1, 120, 10}, {0, 101, 44}, {1, 119, 30}},
     {100, 120, 103, 129}},
    {"NoWordPairs", {{0, 100, 0}, {0, 90, 0}}, {100, 90}},
};

class WordPairs : public testing::TestWithParam<WordPairRow> {};

TEST_P(WordPairs, TellTheReadingsOfOneGrilleApart) {
    EXPECT_EQ(breaker::Ranking::withWordPairs(GetParam().scores, 0.5), GetParam().bits);
}

INSTANTIATE_TEST_SUITE_P(WordPairsWeighed, WordPairs, testing::ValuesIn(kWordPairs),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

breaker::JudgedKey judged(std::size_t layout, const breaker::Key& key, double bits,
                          double wordPairBits) {
    return {{layout, key, 0}, {U"TEXT"}, bits, wordPairBits, 16, {}};
}

// Side 4 in both directions: layout 0 clockwise, 1 counter-clockwise, one shape. Key 2222 in
// layout 1 is a turn of 0000 in layout 0 in the other direction: the word pairs weigh it with
// them, but it is no quarter turn shown beside the winner.
TEST(Ranking, WeighsWordPairsAcrossDirectionsAndMarksCloseTurnsOfOneLayout) {
    breaker::BreakOptions options;
    options.sides = {4};
    const auto plan = breaker::BreakPlan::inspect({std::u32string(16, U'A')}, options);
    for (const double pairsOfFirst : {10.0, 2.0}) {
        SCOPED_TRACE(pairsOfFirst);
        const std::vector<breaker::JudgedKey> keys = {
            judged(0, {0, 0, 0, 0}, 100, pairsOfFirst), judged(0, {1, 1, 1, 1}, 101, 0),
            judged(1, {2, 2, 2, 2}, 110, 0), judged(1, {0, 1, 2, 3}, 104, 50)};
        const auto candidates = breaker::Ranking::candidates(plan, keys, 1, 0.75);
        const bool close = pairsOfFirst == 2.0; // 101 + 0.75 * 2 within 3 bits of 101
        ASSERT_EQ(candidates.size(), close ? 2U : 1U);
        const breaker::GrilleLayout clockwise(4, true);
        EXPECT_EQ(candidates[0].grille, clockwise.grille({1, 1, 1, 1}, true));
        EXPECT_EQ(candidates[0].bitsPerCharacter, 101.0 / 16);
        EXPECT_EQ(candidates[0].rotationClose, close);
        if (close) {
            EXPECT_EQ(candidates[1].grille, clockwise.grille({0, 0, 0, 0}, true));
            EXPECT_EQ(candidates[1].bitsPerCharacter, 101.5 / 16);
            EXPECT_TRUE(candidates[1].rotationClose);
        }
    }
}

} // namespace
