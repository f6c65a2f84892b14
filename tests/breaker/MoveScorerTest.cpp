// Scoring a changed digit by the changed n-grams alone must give exactly the cost of the whole
// decryption, move after move, whether the move is taken or not: on large blocks (where only
// the changed windows are scored) and small ones, one block and several, both directions,
// centre open and closed, with and without word spaces and crib, read forwards and backwards.
#include "MoveScorer.h"
#include "BreakerFixture.h"
#include "SplitMix64.h"

#include <gtest/gtest.h>

namespace {

struct MoveRow {
    const char* name;
    int side;
    bool clockwise;
    bool centreOpen;
    bool spaces;
    std::size_t blocks;
    const char32_t* crib;
    bool backwards;
};

void PrintTo(const MoveRow& row, std::ostream* out) {
    *out << row.name;
}

const MoveRow kMoves[] = {
    {"Side20", 20, true, true, false, 1, U"", false},
    {"Side20SpacesCcw", 20, false, true, true, 1, U"", false},
    {"Side20ThreeBlocks", 20, true, true, false, 3, U"", false},
    {"Side20Backwards", 20, true, true, true, 1, U"", true},
    {"Side16TwoBlocksBackwards", 16, false, true, false, 2, U"", true},
    {"Side15CentreOpen", 15, true, true, false, 2, U"", false},
    {"Side15CentreClosedBackwards", 15, false, false, true, 2, U"", true},
    {"Side17CentreOpenBackwards", 17, false, true, true, 2, U"", true},
    {"Side13CentreClosed", 13, true, false, false, 1, U"", false},
    {"Side20Crib", 20, true, true, false, 2, U"AEIM", false},
    {"Side20CribBackwards", 20, false, true, true, 1, U"UQM", true},
    {"Side7SmallBlock", 7, true, true, false, 3, U"", false},
    {"Side9SmallBlockCrib", 9, false, false, true, 2, U"EIA", true},
};

class MoveScoring : public testing::TestWithParam<MoveRow> {};

TEST_P(MoveScoring, EqualsTheWholeTextsCost) {
    const MoveRow& row = GetParam();
    const breaker::GrilleLayout layout(row.side, row.clockwise);
    cipher::SplitMix64 random(static_cast<std::uint64_t>(row.side) * 977 + row.blocks);
    std::u32string cells;
    for (std::size_t i = 0; i < layout.blockSize() * row.blocks; ++i) {
        const auto letter = random.below(32);
        cells.push_back(letter >= 26 ? U' ' : static_cast<char32_t>(U'A' + letter % 6 * 4));
    }
    const auto& model = breaker_test::model("de", row.spaces);
    const breaker::KeyScorer scorer(layout, row.centreOpen, model, cells, row.crib, row.backwards);
    breaker::Key key(layout.orbitCount());
    for (auto& digit : key) {
        digit = static_cast<std::uint8_t>(random.below(4));
    }
    breaker::MoveScorer moves(scorer, key);
    std::vector<std::uint16_t> order;
    ASSERT_EQ(moves.cost(), scorer.cost(key, order));
    for (int step = 0; step < 1500; ++step) {
        const auto orbit = static_cast<std::size_t>(random.below(key.size()));
        const auto digit = static_cast<std::uint8_t>(random.below(4));
        breaker::Key changed = moves.key();
        changed[orbit] = digit;
        ASSERT_EQ(moves.tryDigit(orbit, digit), scorer.cost(changed, order)) << "step " << step;
        if (random.below(2) == 0) {
            moves.accept();
            ASSERT_EQ(moves.key(), changed);
            ASSERT_EQ(moves.cost(), scorer.cost(changed, order));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MoveScoring, testing::ValuesIn(kMoves),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace
