// The squares of a run and the characters of text each holds, for a full grille and for one that
// leaves cells to the padding.

#include "Run.h"
#include "GrilleText.h"

#include <gtest/gtest.h>

namespace cipher {
namespace {

struct RunCase {
    const char* name;
    std::string key;
    std::size_t squares;
    std::size_t textLength;
    std::vector<std::size_t> filled;
};

class Runs : public testing::TestWithParam<RunCase> {};

TEST_P(Runs, SquaresHoldTheTextInBlockOrder) {
    const RunCase& c = GetParam();
    const Permutation permutation(parseKey(c.key), Direction::Clockwise);
    std::u32string ciphertext;
    for (std::size_t i = 0; i < c.squares * permutation.squareSize(); ++i) {
        ciphertext += static_cast<char32_t>(U'A' + i % 26);
    }
    const cipher::Run run{permutation, ciphertext, c.textLength, cipher::Run::Way::Encrypt};
    ASSERT_EQ(run.squareCount(), c.squares);
    for (std::size_t i = 0; i < c.squares; ++i) {
        EXPECT_EQ(run.filled(i), c.filled[i]) << "square " << i;
        EXPECT_EQ(run.square(i),
                  std::u32string_view(ciphertext)
                      .substr(i * permutation.squareSize(), permutation.squareSize()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Text, Runs,
    testing::Values(RunCase{"FullGrilleLastSquarePadded", "0000", 3, 35, {16, 16, 3}},
                    RunCase{"FullGrilleWholeBlocks", "0000", 2, 32, {16, 16}},
                    RunCase{"GrilleWithoutAllHolesOneShortBlock", "00--", 2, 9, {8, 1}}),
    [](const testing::TestParamInfo<RunCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace cipher
