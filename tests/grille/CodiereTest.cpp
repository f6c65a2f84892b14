#include "Codierung.h"
#include "EIntOverflow.h"
#include "ERangeError.h"
#include "Hilfen.h"
#include "Zustand.h"

#include <gtest/gtest.h>

#include <random>

namespace grille {
namespace {

using test::AusBild;
using test::Bild;
using Zeilen = std::vector<std::string>;

struct CodiereFall {
    const char* Name;
    Zeilen Schablone;
    std::int32_t Groesse;
    std::string Text;
    Zeilen Erwartet;
};

void PrintTo(const CodiereFall& fall, std::ostream* os) {
    *os << fall.Name;
}

class CodiereBeispiele : public testing::TestWithParam<CodiereFall> {};

TEST_P(CodiereBeispiele, WritesTheLettersWithTheirPassDigits) {
    const CodiereFall& fall = GetParam();
    TZustand zustand;
    zustand.LoescheBrief();
    const TSchablone schablone = AusBild(fall.Schablone);

    Codiere(fall.Text, std::uint8_t(fall.Groesse), schablone, zustand.BriefFeld);

    EXPECT_EQ(Bild(zustand.BriefFeld, fall.Groesse), fall.Erwartet);
    EXPECT_EQ(schablone, AusBild(fall.Schablone)) << "the caller's grille changed";
}

// Holes at column 2, row 1 and column 1, row 2 of a 4 x 4 square.
const Zeilen Vier = {"#.##", ".###", "####", "####"};
const Zeilen Leer4 = {".. .. .. ..", ".. .. .. ..", ".. .. .. ..", ".. .. .. .."};

INSTANTIATE_TEST_SUITE_P(
    Beispiele, CodiereBeispiele,
    testing::Values(
        CodiereFall{"FourByFourEightLetters",
                    Vier,
                    4,
                    "ABCDEFGH",
                    {".. A1 C2 ..", "B1 .. .. D2", "G4 .. .. E3", ".. H4 F3 .."}},
        CodiereFall{"FourByFourFiveLetters",
                    Vier,
                    4,
                    "ABCDE",
                    {".. A1 C2 ..", "B1 .. .. D2", ".. .. .. E3", ".. .. .. .."}},
        CodiereFall{"TwoByTwoOneHole", {".#", "##"}, 2, "ABCD", {"A1 B2", "D4 C3"}},
        CodiereFall{"TwoByTwoTextEndsInPassTwo", {".#", "##"}, 2, "AB", {"A1 B2", ".. .."}},
        CodiereFall{"HolesMeetUnderTheTurnLastWriteStays",
                    {"##.#", ".###", "####", "####"},
                    4,
                    "ABCDEFGH",
                    {".. .. C2 ..", "G4 .. .. ..", ".. .. .. E3", ".. H4 .. .."}},
        CodiereFall{"EmptyTextWritesNothing", Vier, 4, "", Leer4},
        CodiereFall{"SizeZeroWritesNothing", Vier, 0, "ABCDEFGH", {}},
        CodiereFall{
            "LongerTextIsCutWithoutMessage", {".#", "##"}, 2, "ABCDEFGHIJ", {"A1 B2", "D4 C3"}},
        CodiereFall{"SpaceAndEightBitCharactersArePlacedAsBytes",
                    {".#", "##"},
                    2,
                    "\xC4 \xDF\xFF",
                    {"\xC4"
                     "1  2",
                     "\xFF"
                     "4 \xDF"
                     "3"}}),
    [](const testing::TestParamInfo<CodiereFall>& fall) { return fall.param.Name; });

TEST(Codiere, StarIsPlacedLikeAnyCharacterWithItsDigit) {
    TBrief brief{};
    Codiere("A*", 2, AusBild({".#", "##"}), brief);
    EXPECT_EQ(brief(2, 1), (BriefZelle{2, '*', '2'}));
    EXPECT_EQ(brief(1, 1), (BriefZelle{2, 'A', '1'}));
}

TEST(Codiere, StandardGrilleFillsTheSquareAndDropsWhatIsLeft) {
    TZustand zustand;
    zustand.SetzeStandardSchablone();
    const std::string text36 = "KOMM UND BRING VELMO NACH TRELLINGEN";
    ASSERT_EQ(text36.size(), 36u);

    for (const std::string& text : {text36, text36 + std::string(28, 'X')}) {
        zustand.LoescheBrief();
        Codiere(text, 6, zustand.SchablonenFeld, zustand.BriefFeld);
        std::string gelesen;
        int jeZiffer[5] = {};
        for (std::int32_t spalte = 1; spalte <= 6; ++spalte) {
            for (std::int32_t zeile = 1; zeile <= 6; ++zeile) {
                const BriefZelle& zelle = zustand.BriefFeld(spalte, zeile);
                EXPECT_EQ(zelle.Laenge, 2);
                EXPECT_NE(zelle.Buchstabe, 'X');
                ++jeZiffer[zelle.Ziffer - '0'];
                gelesen += char(zelle.Buchstabe);
            }
        }
        EXPECT_EQ(jeZiffer[1], 9);
        EXPECT_EQ(jeZiffer[4], 9);
        std::string sortiertGelesen = gelesen, sortiertText = text36;
        std::sort(sortiertGelesen.begin(), sortiertGelesen.end());
        std::sort(sortiertText.begin(), sortiertText.end());
        EXPECT_EQ(sortiertGelesen, sortiertText);
    }
}

TEST(Codiere, RepeatingGivesTheSameLettersAndAShorterTextLeavesTheRest) {
    TZustand zustand;
    zustand.SetzeStandardSchablone();
    zustand.LoescheBrief();
    const TZustand vorher = zustand;

    Codiere("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 6, zustand.SchablonenFeld, zustand.BriefFeld);
    const TBrief erstes = zustand.BriefFeld;
    Codiere("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 6, zustand.SchablonenFeld, zustand.BriefFeld);
    EXPECT_EQ(zustand.BriefFeld, erstes);
    EXPECT_EQ(zustand.SchablonenFeld, vorher.SchablonenFeld);
    EXPECT_EQ(zustand.SchablonenGroesse, 6);

    Codiere("abc", 6, zustand.SchablonenFeld, zustand.BriefFeld);
    int geaendert = 0;
    for (std::int32_t spalte = 1; spalte <= 6; ++spalte) {
        for (std::int32_t zeile = 1; zeile <= 6; ++zeile) {
            const BriefZelle& jetzt = zustand.BriefFeld(spalte, zeile);
            if (!(jetzt == erstes(spalte, zeile))) {
                ++geaendert;
                EXPECT_TRUE(jetzt.Buchstabe >= 'a' && jetzt.Buchstabe <= 'c');
            }
        }
    }
    EXPECT_EQ(geaendert, 3);
}

// Rows 1 to 4 of a 20 x 20 grille open: 80 holes in each position, 320 visits. A text of 200
// leaves each later row at its first hole, so the position counter stays below 256.
TEST(Codiere, RowIsLeftAtItsFirstHoleOnceTheTextHasRunOut) {
    Zeilen zeilen(4, std::string(20, '.'));
    TBrief brief{};
    EXPECT_NO_THROW(Codiere(std::string(200, 'x'), 20, AusBild(zeilen), brief));
}

// A fully open 20 x 20 grille and 250 letters: once the text has run out each later row is
// still entered at its first hole, so the position counter passes 255 in row 20.
TEST(Codiere, RunOutTextStillCountsTheFirstHoleOfEachLaterRow) {
    TBrief brief{};
    EXPECT_THROW(
        Codiere(std::string(250, 'x'), 20, AusBild(Zeilen(20, std::string(20, '.'))), brief),
        EIntOverflow);
}

TEST(Codiere, TextOfMoreThan255CharactersWritesNothing) {
    TZustand zustand;
    zustand.LoescheBrief();
    const TBrief vorher = zustand.BriefFeld;
    zustand.SchablonenFeld.Fuelle(0);
    EXPECT_THROW(Codiere(std::string(256, 'x'), 6, zustand.SchablonenFeld, zustand.BriefFeld),
                 ERangeError);
    EXPECT_EQ(zustand.BriefFeld, vorher);
}

TEST(Codiere, PositionCounterPassing255OverflowsAfterPlacingTheText) {
    TZustand zustand;
    zustand.LoescheBrief();
    zustand.SchablonenFeld.Fuelle(0);
    const TSchablone vorher = zustand.SchablonenFeld;
    std::string text;
    for (int i = 0; i < 255; ++i) {
        text += char('A' + i % 26);
    }

    EXPECT_THROW(Codiere(text, 20, zustand.SchablonenFeld, zustand.BriefFeld), EIntOverflow);

    // Position p lies at row (p - 1) / 20 + 1, column (p - 1) % 20 + 1 in the first pass.
    EXPECT_EQ(zustand.BriefFeld(15, 13), (BriefZelle{2, std::uint8_t(text[254]), '1'}));
    EXPECT_EQ(zustand.BriefFeld(16, 13).Buchstabe, '*');
    EXPECT_EQ(zustand.SchablonenFeld, vorher);
}

TEST(Codiere, SizeAbove20FailsAtColumn21KeepingWhatWasWritten) {
    TZustand zustand;
    zustand.LoescheBrief();
    zustand.SchablonenFeld.Fuelle(0);
    const TSchablone vorher = zustand.SchablonenFeld;

    EXPECT_THROW(Codiere(std::string(30, 'y'), 21, zustand.SchablonenFeld, zustand.BriefFeld),
                 ERangeError);

    EXPECT_EQ(zustand.BriefFeld(20, 1), (BriefZelle{2, 'y', '1'}));
    EXPECT_EQ(zustand.BriefFeld(1, 2).Buchstabe, '*');
    EXPECT_EQ(zustand.SchablonenFeld, vorher);
}

TSchablone Zufaellig(std::uint32_t saat) {
    std::mt19937 motor(saat);
    TSchablone schablone;
    for (auto& spalte : schablone.Zellen) {
        for (auto& zelle : spalte) {
            zelle = std::uint8_t(motor() & 0xFF);
        }
    }
    return schablone;
}

TEST(DreheSchablone, TurnsClockwise) {
    TSchablone quelle = Zufaellig(1);
    for (std::int32_t i = 1; i <= 3; ++i) {
        for (std::int32_t j = 1; j <= 3; ++j) {
            quelle(i, j) = std::uint8_t(10 * i + j);
        }
    }
    TSchablone ziel = Zufaellig(2);
    DreheSchablone(ziel, quelle, 3);
    // The top row, left to right, becomes the rightmost column, top to bottom.
    EXPECT_EQ(ziel(3, 1), 11);
    EXPECT_EQ(ziel(3, 2), 21);
    EXPECT_EQ(ziel(3, 3), 31);
    EXPECT_EQ(ziel(1, 1), 13); // bottom-left moves to top-left
    EXPECT_EQ(ziel(2, 2), 22); // the centre keeps its place
    EXPECT_EQ(ziel(1, 3), 33); // bottom-right moves to bottom-left
}

TEST(DreheSchablone, FourTurnsGiveTheStartInPlaceOrIntoAnotherMatrix) {
    for (std::int32_t n = 1; n <= 20; ++n) {
        const TSchablone start = Zufaellig(std::uint32_t(n));
        TSchablone anOrt = start;
        TSchablone anderes = Zufaellig(100 + std::uint32_t(n));
        const TSchablone anderesVorher = anderes;
        DreheSchablone(anderes, start, n);
        DreheSchablone(anOrt, anOrt, n);
        for (std::int32_t spalte = 1; spalte <= 20; ++spalte) {
            for (std::int32_t zeile = 1; zeile <= 20; ++zeile) {
                const bool imQuadrat = spalte <= n && zeile <= n;
                EXPECT_EQ(anderes(spalte, zeile),
                          imQuadrat ? anOrt(spalte, zeile) : anderesVorher(spalte, zeile))
                    << "n=" << n << " at " << spalte << "," << zeile;
            }
        }
        for (int i = 0; i < 3; ++i) {
            DreheSchablone(anOrt, anOrt, n);
        }
        EXPECT_EQ(anOrt, start) << "n=" << n;
    }
}

TEST(DreheSchablone, SizeZeroOrLessAndSizeAbove20WriteNothing) {
    const TSchablone quelle = Zufaellig(7);
    for (std::int32_t n : {0, -1, -2147483647 - 1}) {
        TSchablone ziel = Zufaellig(8);
        const TSchablone vorher = ziel;
        DreheSchablone(ziel, quelle, n);
        EXPECT_EQ(ziel, vorher) << n;
    }
    TSchablone ziel = Zufaellig(8);
    const TSchablone vorher = ziel;
    EXPECT_THROW(DreheSchablone(ziel, quelle, 21), ERangeError);
    EXPECT_EQ(ziel, vorher);
    EXPECT_THROW(DreheSchablone(ziel, quelle, 2147483647), EIntOverflow);
    EXPECT_EQ(ziel, vorher);
}

} // namespace
} // namespace grille
