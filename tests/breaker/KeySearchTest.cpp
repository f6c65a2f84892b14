// The search stage: every layout searched, the keys found cheapest first by the model's figure,
// no more than kKeysPerLayout from one layout, the true key among the cheapest.
#include "KeySearch.h"
#include "BreakerFixture.h"
#include "GrilleText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

TEST(KeySearch, GivesTheKeysOfEveryLayoutCheapestFirst) {
    const std::u32string plaintext = U"DIEKATZESCHLAEFTAUFDEMWARMENSOFAEIN";
    breaker::BreakOptions options;
    options.sides = {6};
    const auto plan = breaker::BreakPlan::inspect(
        {breaker_test::encryptWithKey("132022101", false, plaintext)}, options);
    const breaker::LayoutScorers scorers(plan, breaker_test::model("de", false));
    breaker::SearchControl control(nullptr, 0, {});
    const auto found = breaker::KeySearch::run(plan, scorers, {11, 2, false, {}}, control);
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.searchBitsPerCharacter < b.searchBitsPerCharacter;
    }));
    std::map<std::size_t, std::size_t> perLayout;
    for (const auto& key : found) {
        ++perLayout[key.layout];
    }
    EXPECT_EQ(perLayout.size(), plan.layouts().size());
    for (const auto& [layout, keys] : perLayout) {
        EXPECT_LE(keys, breaker::KeySearch::kKeysPerLayout) << "layout " << layout;
    }
    const auto& best = found.front();
    EXPECT_FALSE(plan.layouts()[best.layout].clockwise());
    EXPECT_EQ(scorers.texts(best.layout).front().plaintext(best.key).substr(0, plaintext.size()),
              plaintext);
}

} // namespace
