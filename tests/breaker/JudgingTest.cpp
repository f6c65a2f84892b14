// The judging stage: each text judged as a message of its own, a key whose texts lack the crib
// left out, and after a stop only the first key judged; the judge's best key polished by it.
#include "Judging.h"
#include "BreakerFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::u32string kFirst = U"EINENGROSSENGARTENDORTWOHNTEEINEFRAU";
const std::u32string kSecond = U"MITIHRERKATZEUNDDIEKATZESCHLIEFAUFEN";

breaker::BreakPlan planWithCrib(const std::u32string& crib) {
    breaker::BreakOptions options;
    options.sides = {6};
    options.direction = cipher::Direction::Clockwise;
    options.crib = crib;
    return breaker::BreakPlan::inspect({breaker_test::encryptWithKey("132022101", true, kFirst),
                                        breaker_test::encryptWithKey("132022101", true, kSecond)},
                                       options);
}

TEST(Judging, JudgesEachTextAsAMessageOfItsOwn) {
    const auto plan = planWithCrib(U"");
    const auto& model = breaker_test::testModel("de", false);
    const breaker::LayoutScorers scorers(plan, model);
    const breaker::Judging judging(plan, scorers, model, nullptr, nullptr, nullptr, {});
    const breaker::FoundKey truth{0, {1, 3, 2, 0, 2, 2, 1, 0, 1}, 0};
    const auto judged = judging.judge(truth);
    ASSERT_EQ(judged.plaintexts, (std::vector<std::u32string>{kFirst, kSecond}));
    const breaker::MessageJudge messages(model, nullptr);
    EXPECT_EQ(judged.bits, messages.bits(kFirst) + messages.bits(kSecond));
    EXPECT_NE(judged.bits, messages.bits(kFirst + kSecond));
    EXPECT_EQ(judged.length, kFirst.size() + kSecond.size());
}

TEST(Judging, LeavesOutKeysWithoutTheCribAndStopsAfterTheFirst) {
    // across every join of the second text's quarters: no quarter turn holds it
    const auto plan = planWithCrib(U"KATZEUNDDIEKATZESCHL");
    const auto& model = breaker_test::testModel("de", false);
    const breaker::LayoutScorers scorers(plan, model);
    const breaker::Judging judging(plan, scorers, model, nullptr, nullptr, nullptr, {});
    const breaker::Key truth = {1, 3, 2, 0, 2, 2, 1, 0, 1};
    const std::vector<breaker::FoundKey> keys = {{0, breaker::GrilleLayout::turned(truth, 1), 0},
                                                 {0, truth, 0},
                                                 {0, breaker::GrilleLayout::turned(truth, 2), 0}};
    breaker::SearchControl running(nullptr, 0, {});
    const auto judged = judging.judge(keys, running);
    ASSERT_EQ(judged.size(), 1U);
    EXPECT_EQ(judged.front().found.key, truth);
    std::atomic<bool> interrupt{true};
    breaker::SearchControl stopped(&interrupt, 0, {});
    EXPECT_EQ(judging.judge({keys[1], keys[1]}, stopped).size(), 1U);
}

struct PolishRow {
    const char* name;
    std::vector<breaker::Key> judged; // the keys judged, one of them the judge's best
    std::optional<breaker::Key> polished;
};

void PrintTo(const PolishRow& row, std::ostream* out) {
    *out << row.name;
}

const breaker::Key kTruth = {1, 3, 2, 0, 2, 2, 1, 0, 1};

const PolishRow kPolishRows[] = {
    {"OneOrbitWrong", {{1, 3, 2, 0, 2, 2, 1, 3, 1}}, kTruth},
    {"TwoOrbitsWrongBesideAPoorerKey",
     {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 3, 2, 1, 2, 2, 1, 0, 2}},
     kTruth},
    {"RightAlready", {{0, 0, 0, 0, 0, 0, 0, 0, 0}, kTruth}, std::nullopt},
};

class PolishBest : public testing::TestWithParam<PolishRow> {};

TEST_P(PolishBest, ChangesDigitsWhileTheJudgeReadsABetterMessage) {
    const PolishRow& row = GetParam();
    const auto plan = planWithCrib(U"");
    const auto& model = breaker_test::testModel("de", false);
    const breaker::LayoutScorers scorers(plan, model);
    const breaker::Judging judging(plan, scorers, model, nullptr, nullptr, nullptr, {});
    std::vector<breaker::JudgedKey> judged;
    for (const auto& key : row.judged) {
        judged.push_back(judging.judge(breaker::FoundKey{0, key, 0}));
    }
    breaker::SearchControl control(nullptr, 0, {});
    const auto polished = judging.polishBest(judged, control);
    ASSERT_EQ(polished.has_value(), row.polished.has_value());
    if (polished) {
        EXPECT_EQ(polished->key, *row.polished);
        EXPECT_EQ(polished->layout, 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PolishBest, testing::ValuesIn(kPolishRows),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace
