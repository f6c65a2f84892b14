#include "Zustand.h"
#include "EIntOverflow.h"
#include "ERangeError.h"
#include "Hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace grille {
namespace {

const unsigned char* Bytes(const void* p) {
    return static_cast<const unsigned char*>(p);
}

TEST(Zustand, StartsAllZero) {
    const TZustand zustand;
    EXPECT_EQ(zustand.SchablonenGroesse, 0);
    EXPECT_TRUE(std::all_of(Bytes(&zustand.SchablonenFeld), Bytes(&zustand.SchablonenFeld) + 400,
                            [](unsigned char b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(Bytes(&zustand.BriefFeld), Bytes(&zustand.BriefFeld) + 1200,
                            [](unsigned char b) { return b == 0; }));
}

TEST(Zustand, MatricesAreStoredColumnByColumnFromIndexOne) {
    TZustand zustand;
    zustand.SchablonenFeld(2, 1) = 7;  // column 2 starts after the 20 rows of column 1
    zustand.SchablonenFeld(1, 20) = 9; // last row of column 1
    EXPECT_EQ(Bytes(&zustand.SchablonenFeld)[20], 7);
    EXPECT_EQ(Bytes(&zustand.SchablonenFeld)[19], 9);

    zustand.BriefFeld(2, 1) = BriefZelle{2, 'X', '3'};
    EXPECT_EQ(Bytes(&zustand.BriefFeld)[20 * 3 + 1], 'X');
    EXPECT_EQ(Bytes(&zustand.BriefFeld)[20 * 3 + 2], '3');
}

TEST(Zustand, IndicesOutsideOneToTwentyAreRangeErrors) {
    TZustand zustand;
    for (const auto& [spalte, zeile] : {std::pair{0, 1}, {1, 0}, {21, 1}, {1, 21}, {-5, 3}}) {
        EXPECT_THROW(zustand.SchablonenFeld(spalte, zeile), ERangeError) << spalte << "," << zeile;
        EXPECT_THROW(zustand.BriefFeld(spalte, zeile), ERangeError) << spalte << "," << zeile;
    }
    EXPECT_NO_THROW(zustand.SchablonenFeld(20, 20));
}

TEST(Zustand, ErrorsCarryTheTextsShownToTheUser) {
    EXPECT_STREQ(ERangeError().what(), "Fehler bei Bereichsprüfung");
    EXPECT_STREQ(EIntOverflow().what(), "Integerüberlauf");
}

TEST(LoescheBrief, FillsEveryByteWithStarAndLeavesTheGrilleAlone) {
    TZustand zustand;
    zustand.SetzeStandardSchablone();
    const TSchablone vorher = zustand.SchablonenFeld;
    zustand.BriefFeld(3, 4) = BriefZelle{2, 'Q', '1'};

    zustand.LoescheBrief();

    EXPECT_TRUE(std::all_of(Bytes(&zustand.BriefFeld), Bytes(&zustand.BriefFeld) + 1200,
                            [](unsigned char b) { return b == '*'; }));
    EXPECT_EQ(zustand.SchablonenFeld, vorher);
    EXPECT_EQ(zustand.SchablonenGroesse, 6);
}

TEST(SetzeStandardSchablone, NineHolesThatUncoverEachCellOnce) {
    TZustand zustand;
    zustand.SetzeStandardSchablone();

    EXPECT_EQ(zustand.SchablonenGroesse, 6);
    const auto* bytes = Bytes(&zustand.SchablonenFeld);
    EXPECT_EQ(std::count(bytes, bytes + 400, 0), 9);
    EXPECT_EQ(std::count(bytes, bytes + 400, 1), 391);
    for (const auto& spalte : test::Aufdeckungen(zustand.SchablonenFeld, 6)) {
        for (int anzahl : spalte) {
            EXPECT_EQ(anzahl, 1);
        }
    }
}

TEST(SetzeStandardSchablone, LeavesNoTraceOfAnEarlierGrilleAndNoneOfTheLetters) {
    TZustand frisch;
    frisch.SetzeStandardSchablone();

    TZustand zustand;
    zustand.SchablonenFeld.Fuelle(0); // all holes
    zustand.SchablonenGroesse = 8;
    zustand.BriefFeld(8, 8) = BriefZelle{2, 'Z', '4'};
    const TBrief briefVorher = zustand.BriefFeld;

    zustand.SetzeStandardSchablone();
    EXPECT_EQ(zustand.SchablonenFeld, frisch.SchablonenFeld);
    EXPECT_EQ(zustand.BriefFeld, briefVorher);

    zustand.SetzeStandardSchablone();
    EXPECT_EQ(zustand.SchablonenFeld, frisch.SchablonenFeld);
}

} // namespace
} // namespace grille
