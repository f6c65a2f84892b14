#include "ERangeError.h"
#include "Hilfen.h"
#include "ZufallsGenerator.h"
#include "ZufallsSchablone.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <set>

namespace grille {
namespace {

// Answers draws from a script and records every k it was asked for.
class Skript : public TZufall {
public:
    explicit Skript(std::deque<std::int32_t> antworten) : Antworten(std::move(antworten)) {}
    void Randomize() override {}
    std::int32_t Unter(std::int32_t k) override {
        Gefragt.push_back(k);
        if (Antworten.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            throw std::logic_error("script exhausted");
        }
        const std::int32_t wert = Antworten.front();
        Antworten.pop_front();
        return wert;
    }
    std::deque<std::int32_t> Antworten;
    std::vector<std::int32_t> Gefragt;
};

std::vector<std::pair<int, int>> Loecher(const TSchablone& schablone) {
    std::vector<std::pair<int, int>> loecher;
    for (int spalte = 1; spalte <= 20; ++spalte) {
        for (int zeile = 1; zeile <= 20; ++zeile) {
            if (schablone(spalte, zeile) == 0) {
                loecher.emplace_back(spalte, zeile);
            }
        }
    }
    return loecher;
}

TEST(ErzeugeZufallsSchablone, EveryLengthGivesAFittingGrilleWithoutDoubleCells) {
    TZufallsGenerator zufall(20261215);
    TSchablone schablone;
    schablone.Fuelle(0); // an earlier grille must leave no trace
    for (std::int32_t laenge = 0; laenge <= 400; ++laenge) {
        std::int32_t n = -1;
        ErzeugeZufallsSchablone(schablone, n, laenge, zufall);
        SCOPED_TRACE(laenge);

        ASSERT_EQ(n % 2, 0);
        EXPECT_GE(n * n, laenge);
        if (laenge > 0) {
            EXPECT_LT((n - 2) * (n - 2), laenge);
        }
        const int h = (laenge + 3) / 4;
        const auto loecher = Loecher(schablone);
        ASSERT_EQ(int(loecher.size()), h);
        for (const auto& [spalte, zeile] : loecher) {
            EXPECT_TRUE(spalte <= n && zeile <= n);
        }
        int aufgedeckt = 0;
        for (const auto& spalte : test::Aufdeckungen(schablone, n)) {
            for (int anzahl : spalte) {
                EXPECT_LE(anzahl, 1);
                aufgedeckt += anzahl;
            }
        }
        EXPECT_EQ(aufgedeckt, 4 * h);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&schablone);
        EXPECT_EQ(std::count(bytes, bytes + 400, 1), 400 - h);
    }
}

TEST(ErzeugeZufallsSchablone, SizesForTheLengthsTheWindowGives) {
    struct Fall {
        std::int32_t Laenge, Groesse;
    };
    TZufallsGenerator zufall(3);
    for (const Fall fall : {Fall{0, 0}, {1, 2}, {4, 2}, {5, 4}, {16, 4}, {17, 6}, {36, 6},
                            {37, 8}, {64, 8}, {65, 10}, {325, 20}, {400, 20}}) {
        TSchablone schablone;
        std::int32_t n = -1;
        ErzeugeZufallsSchablone(schablone, n, fall.Laenge, zufall);
        EXPECT_EQ(n, fall.Groesse) << "length " << fall.Laenge;
    }
}

TEST(ErzeugeZufallsSchablone, LengthZeroDrawsNothingAndClosesEverything) {
    Skript zufall({});
    TSchablone schablone{};
    std::int32_t n = 99;
    ErzeugeZufallsSchablone(schablone, n, 0, zufall);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(zufall.Gefragt.empty());
    EXPECT_TRUE(Loecher(schablone).empty());
}

TEST(ErzeugeZufallsSchablone, LengthOneTurnsTheSingleQuadrantCell) {
    const std::pair<int, int> erwartet[] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    for (std::int32_t k = 0; k < 4; ++k) {
        Skript zufall({0, 0, k});
        TSchablone schablone;
        std::int32_t n = 0;
        ErzeugeZufallsSchablone(schablone, n, 1, zufall);
        EXPECT_EQ(n, 2);
        EXPECT_EQ(zufall.Gefragt, (std::vector<std::int32_t>{1, 1, 4}));
        EXPECT_EQ(Loecher(schablone), std::vector({erwartet[k]})) << "turns " << k;
    }
}

TEST(ErzeugeZufallsSchablone, TakenQuadrantCellRedrawsBothCoordinatesColumnFirst) {
    // Length 5: size 4, half size 2, two holes.
    Skript zufall({1, 0, 0,         // column 2, row 1, no turn: hole at 2,1
                   1, 0,            // the same quadrant cell again: drawn anew
                   0, 1, 2});       // column 1, row 2, two turns: hole at 4,3
    TSchablone schablone;
    std::int32_t n = 0;
    ErzeugeZufallsSchablone(schablone, n, 5, zufall);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(zufall.Gefragt, (std::vector<std::int32_t>{2, 2, 4, 2, 2, 2, 2, 4}));
    EXPECT_TRUE(zufall.Antworten.empty());
    EXPECT_EQ(Loecher(schablone), (std::vector<std::pair<int, int>>{{2, 1}, {4, 3}}));
}

TEST(ErzeugeZufallsSchablone, LengthSixtyFourEndsWhenTheLastFreeCellIsDrawn) {
    // Each hole takes the next free quadrant cell only after every taken one was drawn again.
    std::deque<std::int32_t> skript;
    for (int loch = 0; loch < 16; ++loch) {
        for (int frueher = 0; frueher < loch; ++frueher) {
            skript.push_back(frueher / 4);
            skript.push_back(frueher % 4);
        }
        skript.push_back(loch / 4);
        skript.push_back(loch % 4);
        skript.push_back(loch % 4);
    }
    Skript zufall(skript);
    TSchablone schablone;
    std::int32_t n = 0;
    ErzeugeZufallsSchablone(schablone, n, 64, zufall);
    EXPECT_EQ(n, 8);
    EXPECT_TRUE(zufall.Antworten.empty());
    EXPECT_EQ(Loecher(schablone).size(), 16u);
}

TEST(ErzeugeZufallsSchablone, LengthOutsideZeroTo400ChangesNothing) {
    for (std::int32_t laenge : {-1, 401, 2147483647}) {
        Skript zufall({});
        TSchablone schablone{};
        schablone(3, 3) = 7;
        const TSchablone vorher = schablone;
        std::int32_t n = 42;
        EXPECT_THROW(ErzeugeZufallsSchablone(schablone, n, laenge, zufall), ERangeError);
        EXPECT_EQ(schablone, vorher);
        EXPECT_EQ(n, 42);
        EXPECT_TRUE(zufall.Gefragt.empty());
    }
}

TEST(ErzeugeZufallsSchablone, ADrawOutsideItsRangeIsARangeError) {
    Skript zufall({0, 2});
    TSchablone schablone;
    std::int32_t n = 0;
    EXPECT_THROW(ErzeugeZufallsSchablone(schablone, n, 5, zufall), ERangeError);
}

TEST(TZufallsGenerator, DrawsStayBelowKAndSeedsRepeat) {
    TZufallsGenerator a(5), b(5);
    std::set<std::int32_t> gesehen;
    for (int i = 0; i < 400; ++i) {
        const std::int32_t wert = a.Unter(4);
        EXPECT_EQ(wert, b.Unter(4));
        EXPECT_TRUE(wert >= 0 && wert < 4);
        gesehen.insert(wert);
    }
    EXPECT_EQ(gesehen.size(), 4u);
    EXPECT_EQ(a.Unter(1), 0);
    EXPECT_THROW(a.Unter(0), ERangeError);
}

TEST(TZufallsGenerator, GrillesDifferFromCallToCall) {
    TZufallsGenerator zufall;
    zufall.Randomize();
    std::set<std::vector<std::pair<int, int>>> grillen;
    for (int i = 0; i < 20; ++i) {
        TSchablone schablone;
        std::int32_t n = 0;
        ErzeugeZufallsSchablone(schablone, n, 36, zufall);
        grillen.insert(Loecher(schablone));
    }
    EXPECT_GT(grillen.size(), 1u);
}

} // namespace
} // namespace grille
