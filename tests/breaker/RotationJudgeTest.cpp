// The word evidence between quarter turns: a right turn must cost fewer bits than a false one
// that leaves its text equally clean inside but cuts a word at the join of end and start.
#include "RotationJudge.h"
#include "BreakerFixture.h"
#include "CellSymbols.h"
#include "ModelDirectory.h"
#include "WordSet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

namespace {

struct TurnRow {
    const char* name;
    const char* language;
    const char32_t* right;
    const char32_t* wrong;
};

// Tests are listed and reported by the row's name.
void PrintTo(const TurnRow& row, std::ostream* out) {
    *out << row.name;
}

const TurnRow kTurns[] = {
    // the false turn cuts EVEN|TUALLY at its ends and glues ALLEGED|AND inside
    {"LettersWordCutAtTheEnds", "en",
     U"ANDACCUSEDOFSHOPLIFTINGAFTERWALKINGOUTOFNEIMANMARCUSTHEYWOULDEXPECTTOBEEVENTUALLYTOLDWHATT"
     U"HEYALLEGED",
     U"TUALLYTOLDWHATTHEYALLEGEDANDACCUSEDOFSHOPLIFTINGAFTERWALKINGOUTOFNEIMANMARCUSTHEYWOULDEXP"
     U"ECTTOBEEVEN"},
    {"SpacedWordCutAtTheEnds", "en",
     U" REWARDING STANZA IT IS TAKEN FROM I LOVED A LASS AND IS CONCERN",
     U"A IT IS TAKEN FROM I LOVED A LASS AND IS CONCERN REWARDING STANZ"},
    // the right turn starts and ends inside words (NI|CHT, GEGE|N), the false one glues them
    {"LettersCutWordsAtBothEnds", "de",
     U"CHTSCHLIEFDERHUNDUNTERDEMBAUMUNDDIEKINDERSPIELTENIMGARTENBISZUMABENDGEGE",
     U"DIEKINDERSPIELTENIMGARTENBISZUMABENDGEGECHTSCHLIEFDERHUNDUNTERDEMBAUMUND"},
};

class Turn : public testing::TestWithParam<TurnRow> {};

TEST_P(Turn, RightTurnCostsLess) {
    const TurnRow& row = GetParam();
    const std::u32string right(row.right);
    const bool spaces = breaker::CellSymbols::hasNonLetters(right);
    const auto& judge = breaker_test::judge(row.language);
    const double rightBits =
        judge.penaltyBits(breaker::CellSymbols::symbols(right, spaces), spaces);
    const double wrongBits =
        judge.penaltyBits(breaker::CellSymbols::symbols(row.wrong, spaces), spaces);
    EXPECT_LT(rightBits, wrongBits);
}

INSTANTIATE_TEST_SUITE_P(Turns, Turn, testing::ValuesIn(kTurns),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

struct WordsFromRow {
    const char* name;
    const char32_t* text;
    std::size_t from;
    std::size_t letters;
};

void PrintTo(const WordsFromRow& row, std::ostream* out) {
    *out << row.name;
}

const WordsFromRow kWordsFrom[] = {
    {"RareWordBeforeRandomLetters", U"UEBERDENRHEINVLFDRURG", 8, 5},
    {"WordsInARow", U"DENRHEINBRUECKEVLF", 3, 12},
    {"RandomLetters", U"UEBERDENVLFDRURG", 8, 0},
    {"ThreeLettersAreTooFew", U"DENUNDVLF", 3, 0},
    {"WordUpToTheEnd", U"DENRHEIN", 3, 5},
    {"AtTheEnd", U"DEN", 3, 0},
};

class WordsFrom : public testing::TestWithParam<WordsFromRow> {};

TEST_P(WordsFrom, CountsTheListedWordsThatFollow) {
    const WordsFromRow& row = GetParam();
    const auto symbols = breaker::CellSymbols::symbols(row.text, false);
    EXPECT_EQ(breaker_test::judge("de").wordsFrom(symbols, row.from), row.letters);
}

INSTANTIATE_TEST_SUITE_P(Words, WordsFrom, testing::ValuesIn(kWordsFrom),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

// Ctrl+C while the list is read: reading ends early, and words further down the list are
// not known.
TEST(RotationJudge, StopEndsReadingTheListEarly) {
    const std::atomic<bool> stop{true};
    const breaker::RotationJudge partial(*breaker::RotationJudge::wordListFor("de"), &stop);
    const std::u32string text = U" ZWEI ZUEGE WARTEN ZUSAMMEN ZWISCHEN ZWEI ZELTEN ";
    const auto symbols = breaker::CellSymbols::symbols(text, true);
    EXPECT_GT(partial.penaltyBits(symbols, true),
              breaker_test::judge("de").penaltyBits(symbols, true));
}

// The table prepared at build time judges as the list it was made from: the same words in the
// same spellings.
TEST(RotationJudge, ThePreparedTableJudgesAsItsList) {
    const auto table = breaker::ModelDirectory::wordTable(MORVALIT_MODEL_DIR, "de");
    if (!std::filesystem::exists(table)) {
        GTEST_SKIP() << "no German word table in " << MORVALIT_MODEL_DIR;
    }
    const breaker::RotationJudge prepared(breaker::WordSet::open(table));
    const auto& listed = breaker_test::judge("de");
    for (const std::u32string text :
         {U" GRÜSSE AUS DER STRASSE, DIE ÄPFEL SIND REIF UND ÜBERALL BLÜHT ES ",
          U"GRUESSEAUSDERSTRASSEDIEAEPFELSINDREIFUNDUEBERALLBLUEHTESXQZ"}) {
        const bool spaces = breaker::CellSymbols::hasNonLetters(text);
        const auto symbols = breaker::CellSymbols::symbols(text, spaces);
        EXPECT_EQ(prepared.messagePenalties(symbols, spaces),
                  listed.messagePenalties(symbols, spaces));
        EXPECT_EQ(prepared.penaltyBits(symbols, spaces), listed.penaltyBits(symbols, spaces));
    }
}

} // namespace
