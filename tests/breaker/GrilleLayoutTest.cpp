// The breaker's decryption order agrees with the cipher library's permutation for the same
// key text, on even and odd sides, both directions, centre open and closed; and it tells the
// keys of one grille in its quarter turns.
#include "GrilleLayout.h"
#include "GrilleText.h"
#include "Permutation.h"
#include "SplitMix64.h"

#include <gtest/gtest.h>

namespace {

struct LayoutRow {
    const char* name;
    int side;
    bool clockwise;
    bool centreOpen;
};

// Tests are listed and reported by the row's name.
void PrintTo(const LayoutRow& row, std::ostream* out) {
    *out << row.name;
}

const LayoutRow kLayouts[] = {
    {"Side2Clockwise", 2, true, true},      {"Side3CentreOpen", 3, true, true},
    {"Side3CentreClosed", 3, false, false}, {"Side6Counterclockwise", 6, false, true},
    {"Side7CentreOpenCcw", 7, false, true}, {"Side9CentreClosed", 9, true, false},
    {"Side12Clockwise", 12, true, true},    {"Side15Counterclockwise", 15, false, true},
};

class LayoutAgainstCipher : public testing::TestWithParam<LayoutRow> {};

TEST_P(LayoutAgainstCipher, ReadingOrderIsThePermutationOfTheKeyText) {
    const LayoutRow& row = GetParam();
    const breaker::GrilleLayout layout(row.side, row.clockwise);
    cipher::SplitMix64 random(static_cast<std::uint64_t>(row.side));
    for (int trial = 0; trial < 20; ++trial) {
        breaker::Key digits(layout.orbitCount());
        for (auto& digit : digits) {
            digit = static_cast<std::uint8_t>(random.below(4));
        }
        const std::string key = cipher::formatKey(layout.grille(digits, row.centreOpen));
        const cipher::Permutation permutation(cipher::parseKey(key),
                                              row.clockwise ? cipher::Direction::Clockwise
                                                            : cipher::Direction::Counterclockwise);
        std::vector<std::uint16_t> order;
        layout.readingOrder(digits, row.centreOpen, order);
        ASSERT_EQ(order.size(), permutation.blockSize()) << key;
        for (std::size_t k = 0; k < order.size(); ++k) {
            ASSERT_EQ(order[k], permutation.cells()[k]) << "key " << key << ", character " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutAgainstCipher, testing::ValuesIn(kLayouts),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

struct TurnRow {
    const char* name;
    breaker::Key a;
    breaker::Key b;
    bool turn;
};

void PrintTo(const TurnRow& row, std::ostream* out) {
    *out << row.name;
}

const TurnRow kTurnRows[] = {
    {"Same", {0, 1, 2, 3}, {0, 1, 2, 3}, true},
    {"OneQuarter", {0, 1, 2, 3}, {1, 2, 3, 0}, true},
    {"ThreeQuarters", {0, 3, 2, 1}, {3, 2, 1, 0}, true},
    {"OneDigitOff", {0, 1, 2, 3}, {1, 2, 3, 3}, false},
    {"OtherLength", {0, 1, 2}, {0, 1, 2, 3}, false},
};

class KeyTurns : public testing::TestWithParam<TurnRow> {};

TEST_P(KeyTurns, TellsATurnOfTheGrille) {
    const TurnRow& row = GetParam();
    EXPECT_EQ(breaker::GrilleLayout::isTurnOf(row.a, row.b), row.turn);
    EXPECT_EQ(breaker::GrilleLayout::isTurnOf(row.b, row.a), row.turn);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyTurns, testing::ValuesIn(kTurnRows),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace
