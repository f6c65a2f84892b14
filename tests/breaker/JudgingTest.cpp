// The judging stage: each text judged as a message of its own, a key whose texts lack the crib
// left out, and after a stop only the first key judged.
#include "Judging.h"
#include "BreakerFixture.h"

#include <gtest/gtest.h>

#include <atomic>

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

} // namespace
