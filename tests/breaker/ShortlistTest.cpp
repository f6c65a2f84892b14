// The shortlist: the best keys in every quarter turn and both directions, each grille once in a
// layout, then the next best until there are enough to show.
#include "Shortlist.h"
#include "BreakerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool listed(const std::vector<breaker::FoundKey>& keys, std::size_t layout,
            const breaker::Key& key) {
    return std::count_if(keys.begin(), keys.end(), [&](const breaker::FoundKey& k) {
               return k.layout == layout && k.key == key;
           }) == 1;
}

TEST(Shortlist, TurnsTheBestKeysInBothDirectionsThenFillsToTop) {
    breaker::BreakOptions options;
    options.sides = {4};
    const auto plan = breaker::BreakPlan::inspect({U"WIRKOMMENMORGENX"}, options);
    const breaker::LayoutScorers scorers(plan, breaker_test::testModel("de", false));
    ASSERT_EQ(scorers.size(), 2U); // clockwise and counter-clockwise, one shape
    // the second best is a quarter turn of the best: it adds no grille of its own
    const std::vector<breaker::FoundKey> found = {{0, {0, 1, 2, 3}, 1.0}, {0, {1, 2, 3, 0}, 1.1},
                                                  {1, {0, 0, 0, 0}, 1.2}, {0, {3, 3, 1, 1}, 1.3},
                                                  {1, {2, 1, 2, 1}, 1.4}, {0, {0, 0, 1, 1}, 1.5}};
    for (const std::size_t top : {1U, 18U}) {
        SCOPED_TRACE(top);
        const auto shortlist = breaker::Shortlist::of(scorers, found, top);
        for (std::size_t best = 0; best < breaker::Shortlist::kTurnedKeys; ++best) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                const auto key = breaker::GrilleLayout::turned(found[best].key, quarter);
                EXPECT_TRUE(listed(shortlist, 0, key) && listed(shortlist, 1, key))
                    << "key " << best << " turned " << quarter;
            }
        }
        // two grilles in eight turns each; with top 18 the next two best follow
        EXPECT_EQ(shortlist.size(), top == 1 ? 16U : 18U);
        EXPECT_LE(shortlist.size(), breaker::Shortlist::most(top));
        if (top == 18) {
            EXPECT_TRUE(listed(shortlist, 0, found[3].key));
            EXPECT_TRUE(listed(shortlist, 1, found[4].key));
        }
    }
}

} // namespace
