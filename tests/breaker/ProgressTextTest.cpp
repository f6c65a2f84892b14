// The parts of a break's progress that the command line and the workshop both show: the best
// text on one line, cut to the room there is, nothing before there is one, and the figures of
// the stage.
#include "ProgressText.h"

#include <gtest/gtest.h>

namespace {

using breaker::Progress;
using breaker::ProgressText;
using breaker::SearchStage;

Progress withBest(const std::u32string& text) {
    Progress progress;
    progress.haveBest = true;
    progress.bestPlaintext = text;
    return progress;
}

struct BestRow {
    const char* name;
    Progress progress;
    std::size_t room;
    std::u32string line;
};

void PrintTo(const BestRow& row, std::ostream* out) {
    *out << row.name;
}

class BestLine : public testing::TestWithParam<BestRow> {};

TEST_P(BestLine, IsOneLineThatFits) {
    EXPECT_TRUE(ProgressText::bestLine(GetParam().progress, GetParam().room) == GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BestLine,
    testing::Values(BestRow{"NoneYet", Progress{}, 80, U""},
                    BestRow{"LineBreaksAndTabs", withBest(U"EINS\nZWEI\r\nDREI\tVIER"), 80,
                            U"EINS ZWEI  DREI VIER"},
                    BestRow{"ControlOfLatin1", withBest(U"A\u0085B"), 80, U"A B"},
                    BestRow{"CutToTheRoom", withBest(U"STRASSE UND WEG"), 7, U"STRASSE"},
                    BestRow{"UmlautsKept", withBest(U"ÄÖÜ ß"), 80, U"ÄÖÜ ß"}),
    [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(ProgressText, StageFigures) {
    Progress progress;
    progress.stage.kind = SearchStage::Kind::Annealing;
    progress.stage.firstLayout = 3;
    progress.stage.lastLayout = 5;
    progress.stage.layouts = 20;
    progress.stage.sides = {9, 10};
    progress.stage.total = 400;
    progress.done = 100;
    EXPECT_EQ(ProgressText::layouts(progress.stage), "3-5/20");
    EXPECT_EQ(ProgressText::sides(progress.stage), "9,10");
    EXPECT_EQ(ProgressText::done(progress), "100/400");
    EXPECT_EQ(ProgressText::fraction(progress), std::nullopt); // annealing may end early

    progress.stage.kind = SearchStage::Kind::Exhaustive;
    progress.stage.lastLayout = 3;
    progress.stage.sides = {9};
    EXPECT_EQ(ProgressText::layouts(progress.stage), "3/20");
    EXPECT_EQ(ProgressText::sides(progress.stage), "9");
    EXPECT_EQ(ProgressText::fraction(progress), 0.25);
    progress.done = 500;
    EXPECT_EQ(ProgressText::fraction(progress), 1.0);
    progress.stage.total = 0;
    EXPECT_EQ(ProgressText::fraction(progress), std::nullopt);
}

} // namespace
