// The cap cuts the largest sources to one size at which none exceeds the share, keeps the
// others whole, and keeps everything where too few sources cannot meet it.
#include "ShareCap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

struct CapCase {
    const char* name;
    std::vector<std::size_t> sizes;
    double maxShare;
    std::vector<std::size_t> kept;
};

void PrintTo(const CapCase& row, std::ostream* out) {
    *out << row.name;
}

class Cap : public testing::TestWithParam<CapCase> {};

TEST_P(Cap, Kept) {
    EXPECT_EQ(langmodel::ShareCap::kept(GetParam().sizes, GetParam().maxShare), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    ShareCap, Cap,
    testing::Values(CapCase{"AllWithinTheShare", {300, 300, 400}, 0.5, {300, 300, 400}},
                    CapCase{"LargestCutToTheShare", {800, 100, 100}, 0.5, {200, 100, 100}},
                    CapCase{"TwoLargestCutAlike", {100, 500, 400}, 0.4, {100, 200, 200}},
                    CapCase{"OrderKept", {100, 100, 800}, 0.5, {100, 100, 200}},
                    CapCase{"NoCapAtOne", {900, 100}, 1.0, {900, 100}},
                    CapCase{"OneSourceKeptWhole", {500}, 0.5, {500}},
                    CapCase{"TooFewSourcesKeptWhole", {900, 100}, 0.4, {900, 100}}),
    [](const testing::TestParamInfo<CapCase>& testCase) { return testCase.param.name; });

} // namespace
