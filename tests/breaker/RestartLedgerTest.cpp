// The annealing's stop rule: when the restarts seen in order have decided the search.
#include "RestartLedger.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Restart {
    Restart(std::size_t scorerNumber, const char* digits, double searchBits,
            std::optional<double> judgedBits = std::nullopt)
        : scorer(scorerNumber), key(digits), bits(searchBits), judged(judgedBits) {}

    std::size_t scorer;
    const char* key;
    double bits;
    std::optional<double> judged; // the judge's figure, where the search has a judge
};

struct LedgerRow {
    const char* name;
    std::vector<std::size_t> shapes;
    unsigned agreeing;
    std::size_t patience;
    bool untilSeenTwice;
    std::vector<Restart> restarts;
    std::size_t decidedAfter; // restarts seen when the search is decided; 0: never
};

void PrintTo(const LedgerRow& row, std::ostream* out) {
    *out << row.name;
}

breaker::RestartResult result(const Restart& restart) {
    breaker::Key key;
    for (const char* digit = restart.key; *digit != '\0'; ++digit) {
        key.push_back(static_cast<std::uint8_t>(*digit - '0'));
    }
    return {restart.scorer,
            {static_cast<std::uint32_t>(restart.bits * 1000), key},
            restart.bits,
            restart.judged};
}

const std::vector<std::size_t> kOneShape{0, 0}; // scorers 0 and 1: the two directions
const std::vector<std::size_t> kTwoShapes{0, 1};
constexpr std::size_t kNoPatience = 1000;

const LedgerRow kLedgerRows[] = {
    {"OneKeyThrice",
     kOneShape,
     3,
     kNoPatience,
     false,
     {{0, "0123", 2.0}, {0, "0123", 2.0}, {0, "0123", 2.0}},
     3},
    {"TurnsOfOneGrilleAgree",
     kOneShape,
     3,
     kNoPatience,
     false,
     {{0, "0123", 2.0}, {0, "1230", 2.1}, {0, "2301", 2.2}},
     3},
    {"OtherDirectionAgrees",
     kOneShape,
     3,
     kNoPatience,
     false,
     {{0, "0123", 2.0}, {1, "0123", 2.05}, {1, "3012", 1.9}},
     3},
    {"OtherShapeDoesNotAgree",
     kTwoShapes,
     3,
     kNoPatience,
     false,
     {{0, "0123", 2.0}, {1, "0123", 2.0}, {0, "0123", 2.0}},
     0},
    {"OneDigitApartDoesNotAgree",
     kOneShape,
     3,
     kNoPatience,
     false,
     {{0, "0123", 2.0}, {0, "0122", 2.0}, {0, "0123", 2.0}},
     0},
    {"CheaperGrilleStartsAgain",
     kOneShape,
     3,
     kNoPatience,
     false,
     {{0, "0000", 3.0},
      {0, "0000", 3.0},
      {0, "0123", 2.0},
      {0, "0000", 3.0},
      {0, "0123", 2.0},
      {1, "1230", 2.0}},
     6},
    {"CheaperReadingKeepsTheCount",
     kOneShape,
     3,
     kNoPatience,
     false,
     {{0, "0123", 2.5}, {1, "1230", 2.0}, {0, "0012", 2.2}, {0, "2301", 2.4}},
     4},
    {"PatienceEndsWithoutAgreement",
     kOneShape,
     99,
     2,
     false,
     {{0, "0000", 2.0}, {0, "0001", 3.0}, {0, "0002", 3.0}, {0, "0003", 3.0}},
     4},
    {"GivenTimeWaitsForASecondFinding",
     kOneShape,
     99,
     2,
     true,
     {{0, "0000", 2.0},
      {0, "0001", 3.0},
      {0, "0002", 3.0},
      {0, "0003", 3.0},
      {0, "0010", 3.0},
      {1, "1111", 2.1}},
     6},
    // a grille found twice that the judge reads as a poorer message than another: go on
    {"JudgedBetterGrilleStartsAgain",
     kOneShape,
     2,
     kNoPatience,
     false,
     {{0, "0000", 2.0, 5.0}, {0, "0123", 2.5, 4.0}, {0, "0000", 2.0, 5.0}, {1, "1230", 2.4, 4.1}},
     4},
    {"JudgeTiesGoToTheCheaper",
     kOneShape,
     2,
     kNoPatience,
     false,
     {{0, "0000", 2.5, 4.0}, {0, "0123", 2.0, 4.0}, {0, "0000", 2.5, 4.0}, {0, "0123", 2.0, 4.0}},
     4},
};

class LedgerDecision : public testing::TestWithParam<LedgerRow> {};

TEST_P(LedgerDecision, DecidesAfterTheExpectedRestart) {
    const LedgerRow& row = GetParam();
    breaker::RestartLedger ledger(row.shapes, row.agreeing, row.patience, row.untilSeenTwice,
                                  row.restarts.size());
    std::size_t decidedAfter = 0;
    for (std::size_t i = 0; i < row.restarts.size() && decidedAfter == 0; ++i) {
        ledger.record(i, result(row.restarts[i]));
        decidedAfter = ledger.decided() ? i + 1 : 0;
    }
    EXPECT_EQ(decidedAfter, row.decidedAfter);
}

INSTANTIATE_TEST_SUITE_P(Rows, LedgerDecision, testing::ValuesIn(kLedgerRows),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(RestartLedger, OnlyTheCompletedPrefixCounts) {
    breaker::RestartLedger ledger(kOneShape, 2, kNoPatience, false, 4);
    ledger.record(1, result({0, "0123", 2.0}));
    ledger.record(2, result({0, "0123", 2.0}));
    EXPECT_FALSE(ledger.decided()); // restart 0 still runs
    ledger.record(0, result({0, "3333", 1.0}));
    EXPECT_FALSE(ledger.decided()); // restart 0 found a cheaper grille
    ledger.record(3, result({0, "2222", 1.1}));
    ASSERT_TRUE(ledger.decided());
    const auto ranked = ledger.ranked(2, 8);
    EXPECT_EQ(ranked[0].entries().size(), 3U); // "0123" once, "3333" and "2222"
    EXPECT_TRUE(ranked[1].entries().empty());
}

TEST(RestartLedger, BestIsTheJudgesChoice) {
    breaker::RestartLedger ledger(kOneShape, 3, kNoPatience, false, 3);
    EXPECT_FALSE(ledger.best());
    ledger.record(0, result({0, "0000", 2.0, 5.0}));
    ledger.record(1, result({1, "0123", 2.5, 4.0}));
    ledger.record(2, result({0, "3333", 2.2, 4.5}));
    const auto best = ledger.best();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->scorer, 1U);
    EXPECT_EQ(best->scored.key, (breaker::Key{0, 1, 2, 3}));
}

} // namespace
