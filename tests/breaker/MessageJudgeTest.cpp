// Judging decryptions as messages: a text read from its true start must cost fewer bits than
// each of its other quarter turns, whether it is a message (from a word start, ending in whole
// words or padding) or a random cut of a text with words cut at both ends.
#include "MessageJudge.h"
#include "BreakerFixture.h"
#include "CellSymbols.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct MessageRow {
    const char* name;
    const char* language;
    const char32_t* text; // the true decryption of one block
    // letters only: which judges tell it, the one of the letters-only model, the one that
    // reads the text with word spaces or both
    enum class Told { Both, Plain, Read } told = Told::Both;
};

using Told = MessageRow::Told;

// Tests are listed and reported by the row's name.
void PrintTo(const MessageRow& row, std::ostream* out) {
    *out << row.name;
}

const MessageRow kMessages[] = {
    // a name cut at both ends (VEL|MO) must not beat the whole text
    {"SampleWithSpaces", "de", U"KOMM UND BRING VELMO NACH TRELLINGEN"},
    {"SampleLettersPadded", "de", U"KOMMUNDBRINGVELMONACHTRELLINGENQXJVW"},
    {"EnglishPadded", "en", U"MEET ME AT THE OLD MILL AFTER DARKJQ"},
    {"CutLettersEnglish", "en",
     U"ANDACCUSEDOFSHOPLIFTINGAFTERWALKINGOUTOFNEIMANMARCUSTHEYWOULDEXPECTTOBEEVENTUALLYTOLDWHATT"
     U"HEYALLEGED"},
    {"CutLettersGerman", "de",
     U"CHTSCHLIEFDERHUNDUNTERDEMBAUMUNDDIEKINDERSPIELTENIMGARTENBISZUMABENDGEGE"},
    // cuts as typed whose false turn starts after a word space: no message starts with one
    {"CutTurnStartingWithSpace", "de",
     U"nen sollte: Marc Undbein Wie man sein Kind nicht nennen sollte: Mario Nette Wie man sein "
     U"Kind nicht "},
    // nor ends with one, nor starts with a small letter when it has capitals
    {"CutTurnStartingSmallEndingInSpace", "de",
     U"öttern; der Widerspruch scheint sein Element zu sein. Diese Spez"},
    // cuts typed with both cases, whose turn that reads as a message wins at the price of a cut
    // without case
    {"CasedCutGerman", "de", U"ert für hoch gehalten, die dazwischenfallenden Ausnahmen davon f"},
    {"CasedCutEnglish", "en", U"st vowels. While on earth they praye"},
    // letters only with a few random capitals of padding, which a false turn holds inside: a
    // short padding at the end must cost little enough to tell, with or without a word list
    // (by the letters model alone, the turn that leaves KLARPIZZA as padding after ISTIMMER...
    // costs 0.2 bit less: a start the models of the larger corpus price above random letters)
    {"LettersShortPaddingGerman", "de", U"KLARPIZZAISTIMMERGESUNDGLAUBEICHUWDD", Told::Read},
    {"LettersShortPaddingPolish", "pl", U"SADZACZETOUROZMAICIICHPOZYCIENQKRIWY"},
    // letters only, a message starts where the letter before cannot be foreseen; a false turn
    // starts inside a word
    // (read with word spaces, the turn from inside a word costs less as a cut, and is taken)
    {"LettersWordStartEnglish", "en", U"THEDEAFENINGSILENCETAUGHTMENOTTOASKA", Told::Plain},
    {"LettersWordStartFrench", "fr",
     U"MONTEZLANCIENSYSTEMESURCHEMINVERSANCIENSYSTEMEBTSPASDEBOGUERCPAS"},
    {"LettersWordStartFillingPolish", "pl", U"NIECHNIEDORASTACIESIELWIECZNYPIOTRUS"},
    // both
    {"LettersPaddingAndWordStartGerman", "de", U"PSEQDASSERVORDEMSCHLAFAEHNLICHENCIYR",
     Told::Plain},
    // cuts letters only, whose false turns read as messages cost less than a cut at the price
    // of a cut with word spaces
    {"LettersCutGerman", "de", U"RMORKUCHENBLOSSDERBERLINERMACHTSCHWI"},
    {"LettersCutEnglish", "en", U"EMESASAMETAPHORFORTHEFACTTHATFEWOFUS"},
    // messages filling the square whose false turn starts at a word start, which only the
    // reading with word spaces tells
    {"LettersReadGerman", "de", U"DASPARADIESHABEICHMIRIMMERALSEINEART", Told::Read},
    {"LettersReadEnglish", "en", U"IGUESSIWASNTFULLYAWAKEWHENICOMPLETED", Told::Read},
};

class Message : public testing::TestWithParam<MessageRow> {};

void expectTrueStartCheapest(const breaker::MessageJudge& judge, const std::u32string& text) {
    const double right = judge.bits(text);
    const std::size_t quarter = text.size() / 4;
    for (std::size_t turn = 1; turn < 4; ++turn) {
        const std::u32string turned = text.substr(turn * quarter) + text.substr(0, turn * quarter);
        EXPECT_LT(right, judge.bits(turned)) << "turn " << turn;
    }
}

TEST_P(Message, TrueStartCostsLessThanEveryOtherTurn) {
    const MessageRow& row = GetParam();
    const std::u32string text(row.text);
    const bool spaces = breaker::CellSymbols::hasNonLetters(text);
    const auto& model = breaker_test::model(row.language, spaces);
    const auto* words = breaker_test::words(row.language);
    const auto settings = breaker::JudgeSettings::of(row.language);
    if (spaces || row.told != Told::Read) {
        expectTrueStartCheapest(breaker::MessageJudge(model, words, settings), text);
    }
    if (!spaces && row.told != Told::Plain) {
        SCOPED_TRACE("read with word spaces");
        expectTrueStartCheapest(
            breaker::MessageJudge(model, breaker_test::model(row.language, true), words, settings),
            text);
    }
}

TEST(MessageJudge, ReadsLettersOnlyWithAModelWithWordSpacesOnly) {
    const auto& letters = breaker_test::model("de", false);
    const auto& spaced = breaker_test::model("de", true);
    EXPECT_THROW(breaker::MessageJudge(letters, letters, nullptr), std::logic_error);
    EXPECT_THROW(breaker::MessageJudge(spaced, spaced, nullptr), std::logic_error);
}

// The message's last word is rare and costs more than as many random capitals; being listed, it
// is shown as text all the same.
TEST(MessageJudge, RareLastWordIsNotPadding) {
    const std::u32string message =
        U"TREFFENINKOELNAMDOMUMACHTUHRABENDSBEIDERALTENBRUECKEUEBERDENRHEIN";
    const breaker::MessageJudge judge(breaker_test::model("de", false),
                                      breaker_test::model("de", true), breaker_test::words("de"),
                                      breaker::JudgeSettings::of("de"));
    EXPECT_EQ(judge.read(message + U"VLFDRURGTUDBKTDRDANYBIHQJFZZCUQKNKA").messageLength,
              message.size());
}

INSTANTIATE_TEST_SUITE_P(Messages, Message, testing::ValuesIn(kMessages),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

} // namespace
