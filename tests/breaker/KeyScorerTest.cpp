// The exhaustive search's quick cost from bit sets of cells must be the quick cost of the same
// key by its reading order, on blocks up to 64 cells, both directions, centre open and closed,
// with and without word spaces and crib, read forwards and backwards; and stopping at a limit
// must report a cost above it. Read backwards, the cost is that of the decryption reversed.
// The full cost reads the padding block as message then padding where that costs least.
#include "KeyScorer.h"
#include "BreakerFixture.h"
#include "SplitMix64.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The text's cost with its padding block (the last block, backwards the first) read as message
// then padding at the split that costs least, each padding character at the scorer's price.
std::uint32_t splitCost(const breaker::LanguageModel& model, const breaker::KeyScorer& scorer,
                        const std::vector<std::uint8_t>& read, std::size_t blockLength) {
    const std::size_t length = read.size();
    const auto prefix = [&](std::size_t k) { return model.textCost(read.data(), k); };
    const std::uint32_t whole = prefix(length);
    const std::uint32_t padding = scorer.paddingCost();
    std::uint32_t best = UINT32_MAX;
    for (std::size_t k = 0; k <= blockLength; ++k) {
        const std::uint32_t cost = scorer.backwards()
                                       ? static_cast<std::uint32_t>(k) * padding + whole - prefix(k)
                                       : prefix(length - blockLength + k) +
                                             static_cast<std::uint32_t>(blockLength - k) * padding;
        best = std::min(best, cost);
    }
    return best;
}

struct ScorerRow {
    const char* name;
    int side;
    bool clockwise;
    bool centreOpen;
    bool spaces;
    const char32_t* crib;
    bool backwards = false;
};

// Tests are listed and reported by the row's name.
void PrintTo(const ScorerRow& row, std::ostream* out) {
    *out << row.name;
}

const ScorerRow kScorers[] = {
    {"Side2", 2, true, true, false, U""},
    {"Side5CentreOpenCcw", 5, false, true, true, U""},
    {"Side5CentreClosed", 5, true, false, false, U""},
    {"Side6Clockwise", 6, true, true, true, U""},
    {"Side6CribCcw", 6, false, true, false, U"EIN"},
    {"Side7CentreOpen", 7, true, true, false, U""},
    {"Side8TwoBlocksCrib", 8, false, true, true, U"DIE"},
    {"Side5CentreOpenBackwards", 5, true, true, false, U"", true},
    {"Side6SpacesBackwards", 6, false, true, true, U"", true},
    {"Side8TwoBlocksBackwards", 8, true, true, false, U"", true},
    {"Side8CribBackwards", 8, false, true, true, U"DIE", true},
};

class PassCells : public testing::TestWithParam<ScorerRow> {};

TEST_P(PassCells, QuickCostMatchesTheReadingOrder) {
    const ScorerRow& row = GetParam();
    const breaker::GrilleLayout layout(row.side, row.clockwise);
    const int blocks = row.side == 8 ? 2 : 1;
    std::u32string cells;
    cipher::SplitMix64 random(static_cast<std::uint64_t>(row.side) * 31 + 1);
    for (std::size_t i = 0; i < layout.blockSize() * static_cast<std::size_t>(blocks); ++i) {
        const auto letter = random.below(30);
        cells.push_back(letter >= 26 ? U' ' : static_cast<char32_t>(U'A' + letter));
    }
    const auto& model = breaker_test::model("de", row.spaces);
    const breaker::KeyScorer scorer(layout, row.centreOpen, model, cells, row.crib, row.backwards);
    const breaker::KeyScorer forwards(layout, row.centreOpen, model, cells, U"");
    std::vector<std::uint16_t> order;
    for (int trial = 0; trial < 50; ++trial) {
        breaker::Key key(layout.orbitCount());
        std::array<std::uint64_t, 4> passCells{};
        passCells[0] = row.centreOpen ? layout.centreCell() : 0;
        for (std::size_t orbit = 0; orbit < key.size(); ++orbit) {
            key[orbit] = static_cast<std::uint8_t>(random.below(4));
            const auto orbitCells = layout.orbitPassCells(orbit);
            for (std::size_t position = 0; position < 4; ++position) {
                passCells[position] |= orbitCells[key[orbit]][position];
            }
        }
        const std::uint32_t expected = scorer.quickCost(key, order);
        EXPECT_EQ(scorer.quickCost(passCells, UINT32_MAX), expected);
        EXPECT_GT(scorer.quickCost(passCells, expected / 2), expected / 2);
        std::vector<std::uint8_t> read = forwards.plainSymbols(key);
        std::u32string text = forwards.plaintext(key);
        if (row.backwards) {
            std::reverse(read.begin(), read.end());
            std::reverse(text.begin(), text.end());
        }
        EXPECT_EQ(scorer.plainSymbols(key), read);
        EXPECT_EQ(scorer.plaintext(key), text);
        if (std::u32string(row.crib).empty()) {
            EXPECT_EQ(scorer.cost(key, order),
                      splitCost(model, scorer, read, layout.readLength(row.centreOpen)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PassCells, testing::ValuesIn(kScorers),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(PassCells, NeedABlockOfAtMost64Cells) {
    EXPECT_NO_THROW(breaker::GrilleLayout(8, true).orbitPassCells(0));
    EXPECT_THROW(breaker::GrilleLayout(9, true).orbitPassCells(0), std::logic_error);
    EXPECT_THROW(breaker::GrilleLayout(9, true).centreCell(), std::logic_error);
}

} // namespace

// A message padded with letters that read as no language costs the same whatever the padding:
// the padding is priced as random letters, not by what the model makes of it. (Read backwards,
// the message's first windows hold padding: it costs the same only nearly.)
struct PaddingRow {
    const char* name;
    bool spaces;
    int blocks;
};

void PrintTo(const PaddingRow& row, std::ostream* out) {
    *out << row.name;
}

const PaddingRow kPaddings[] = {
    {"Letters", false, 1},
    {"Spaces", true, 1},
    {"LettersTwoBlocks", false, 2},
};

class MessageThenPadding : public testing::TestWithParam<PaddingRow> {};

TEST_P(MessageThenPadding, CostsTheSameWhateverThePadding) {
    const PaddingRow& row = GetParam();
    const breaker::GrilleLayout layout(8, true);
    const breaker::Key key = {3, 1, 2, 2, 1, 3, 2, 1, 0, 2, 1, 0, 0, 1, 1, 1};
    std::vector<std::uint16_t> order;
    layout.readingOrder(key, true, order);
    const std::u32string filler =
        U"DASISTEINLANGERSATZDERDENERSTENBLOCKGANZFUELLTUNDNOCHETWASMEHRALSDAS";
    const std::u32string message = U"TREFFENAMBRUECKENTORFREITAGUMMITTERNACHT";
    const auto& model = breaker_test::model("de", row.spaces);
    std::vector<std::uint32_t> costs;
    for (const char32_t* padding : {U"QXQXQXQXQXQXQXQXQXQXQXQX", U"XQJXQJXQJXQJXQJXQJXQJXQJ"}) {
        // the decryption: for two blocks, a first block of text, then message and padding
        const std::u32string plain =
            (row.blocks == 2 ? filler.substr(0, 64) : U"") + message + padding;
        std::u32string cells(plain.size(), U' ');
        for (std::size_t i = 0; i < plain.size(); ++i) {
            cells[i / 64 * 64 + order[i % 64]] = plain[i];
        }
        const breaker::KeyScorer scorer(layout, true, model, cells, U"");
        costs.push_back(scorer.cost(key, order));
        layout.readingOrder(key, true, order);
    }
    EXPECT_EQ(costs[0], costs[1]);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageThenPadding, testing::ValuesIn(kPaddings),
                         [](const auto& testRow) { return std::string(testRow.param.name); });
