// Pattern and key forms of a grille: reading, writing, their agreement, and every fault.

#include "GrilleText.h"
#include "Grille.h"
#include "KeyError.h"
#include "OrbitError.h"
#include "PatternError.h"
#include "RandomGrille.h"
#include "SideError.h"
#include "StandardGrille.h"

#include <gtest/gtest.h>

namespace cipher {
namespace {

struct FormsCase {
    const char* name;
    const char* pattern;
    const char* key;
};

class BothForms : public testing::TestWithParam<FormsCase> {};

TEST_P(BothForms, PatternAndKeyDescribeTheSameGrille) {
    const FormsCase& row = GetParam();
    const Grille fromPattern = parsePattern(row.pattern);
    const Grille fromKey = parseKey(row.key);
    EXPECT_EQ(fromPattern, fromKey);
    EXPECT_EQ(formatKey(fromPattern), row.key);
    EXPECT_EQ(formatPattern(fromKey), row.pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Grilles, BothForms,
    testing::Values(FormsCase{"TwoByTwoTopLeft", "O#\n##\n", "0"},
                    FormsCase{"TwoByTwoBottomLeftIsThreeTurns", "##\nO#\n", "3"},
                    FormsCase{"TwoByTwoNoHole", "##\n##\n", "-"},
                    FormsCase{"ThreeByThreeCentreOpen", "#OO\n#O#\n###\n", "100"},
                    FormsCase{"ThreeByThreeCentreClosed", "###\nO##\n##O\n", "23-"},
                    FormsCase{"FourByFourEachTurn", "O###\n####\n#O#O\n####\n", "0-23"},
                    FormsCase{"FiveByFive", "O####\n#####\n##O##\n###O#\n#####\n", "0---2-0"},
                    FormsCase{"Standard", "O#OO##\n#O###O\n######\n#OO#O#\n#####O\n######\n",
                              "010203123"}),
    [](const testing::TestParamInfo<FormsCase>& testCase) { return testCase.param.name; });

TEST(StandardGrille, IsTheWindowsNineHoles) {
    EXPECT_EQ(formatPattern(standardGrille()), "O#OO##\n#O###O\n######\n#OO#O#\n#####O\n######\n");
    EXPECT_TRUE(standardGrille().complete());
}

TEST(GrilleText, PatternToleratesCrLfAndAMissingFinalLineBreak) {
    const Grille expected = parseKey("0-23");
    EXPECT_EQ(parsePattern("O###\r\n####\r\n#O#O\r\n####\r\n"), expected);
    EXPECT_EQ(parsePattern("O###\n####\n#O#O\n####"), expected);
}

TEST(GrilleText, KeyLengthGivesTheSideForEverySide) {
    for (int side = Grille::minSide; side <= Grille::maxSide; ++side) {
        const std::string key = formatKey(randomGrille(side, 5));
        EXPECT_EQ(sideForKeyLength(key.size()), side) << "side " << side;
        EXPECT_EQ(parseKey(key).side(), side);
    }
    EXPECT_EQ(sideForKeyLength(0), 0);
    EXPECT_EQ(sideForKeyLength(2), 0);
}

struct FaultCase {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const FaultCase& row, std::ostream* os) {
    *os << row.name;
}

class PatternFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(PatternFaults, AreRefusedWithTheLineNamed) {
    const FaultCase& row = GetParam();
    try {
        parsePattern(row.text);
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PatternFaults,
    testing::Values(
        FaultCase{"ForeignCharacter", "O#\n#x\n",
                  "pattern line 2: column 2: 'x' is neither 'O' (hole) nor '#'"},
        FaultCase{"ZeroForHole", "0#\n##\n",
                  "pattern line 1: column 1: '0' is neither 'O' (hole) nor '#'; a hole is the "
                  "letter O, not the digit 0"},
        FaultCase{"SpaceInLine", "O# \n##\n",
                  "pattern line 1: column 3: ' ' is neither 'O' (hole) nor '#'"},
        FaultCase{"NonAsciiByte", "O#\n#\xC3\x96\n",
                  "pattern line 2: column 2: byte 0xC3 is neither 'O' (hole) nor '#'"},
        FaultCase{"ShortLine", "O##\n##\n###\n", "pattern line 2: 2 cells, but line 1 has 3"},
        FaultCase{"LongLine", "O##\n###\n####\n", "pattern line 3: 4 cells, but line 1 has 3"},
        FaultCase{"TooFewLines", "O##\n###\n",
                  "pattern line 2: the pattern ends here, but its rows are 3 cells wide, so it "
                  "needs 3 lines"},
        FaultCase{"TooManyLines", "O#\n##\n##\n",
                  "pattern line 3: one line too many: the rows are 2 cells wide, so the pattern "
                  "has 2 lines"},
        FaultCase{"BlankLineAtTheEnd", "O#\n##\n\n", "pattern line 3: 0 cells, but line 1 has 2"},
        FaultCase{"Empty", "", "pattern line 1: empty line"},
        FaultCase{"OneCell", "O\n", "grille side 1 is outside 2 to 100"},
        FaultCase{"TwoHolesInOneOrbit", "O#\n#O\n",
                  "holes at row 1, column 1 and row 2, column 2 fall on the same cells under the "
                  "quarter turn"},
        FaultCase{"TwoHolesInOneOrbitFarApart", "O####\n#####\n#####\n#####\n####O\n",
                  "holes at row 1, column 1 and row 5, column 5 fall on the same cells under the "
                  "quarter turn"}),
    [](const testing::TestParamInfo<FaultCase>& testCase) { return testCase.param.name; });

struct PatternFaultPlace {
    const char* name;
    std::string text;
    PatternError::Kind kind;
    int line;
    std::size_t column;
    std::string character;
    std::size_t cells;
    std::size_t width;
};

void PrintTo(const PatternFaultPlace& row, std::ostream* os) {
    *os << row.name;
}

class PatternFaultPlaces : public testing::TestWithParam<PatternFaultPlace> {};

// What is wrong and where, for a caller that words it itself: a character whole, not its byte.
TEST_P(PatternFaultPlaces, TheErrorCarriesKindPlaceAndCharacter) {
    const PatternFaultPlace& row = GetParam();
    try {
        parsePattern(row.text);
        FAIL() << "accepted";
    } catch (const PatternError& e) {
        EXPECT_EQ(e.kind(), row.kind);
        EXPECT_EQ(e.line(), row.line);
        EXPECT_EQ(e.column(), row.column);
        EXPECT_EQ(e.character(), row.character);
        EXPECT_EQ(e.cells(), row.cells);
        EXPECT_EQ(e.width(), row.width);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PatternFaultPlaces,
    testing::Values(
        PatternFaultPlace{"Umlaut", "O#\n#\xC3\x96\n", PatternError::Kind::Character, 2, 2,
                          "\xC3\x96", 0, 0},
        PatternFaultPlace{"Zero", "O#0\n###\n###\n", PatternError::Kind::Character, 1, 3, "0", 0,
                          0},
        PatternFaultPlace{"ShortLine", "O##\n##\n###\n", PatternError::Kind::Width, 2, 0, "", 2, 3},
        PatternFaultPlace{"EmptyFirstLine", "\n##\n", PatternError::Kind::EmptyLine, 1, 0, "", 0,
                          0},
        PatternFaultPlace{"TooMany", "O#\n##\n##\n", PatternError::Kind::TooManyLines, 3, 0, "", 3,
                          2},
        PatternFaultPlace{"TooFew", "O##\n###\n", PatternError::Kind::TooFewLines, 2, 0, "", 2, 3}),
    [](const testing::TestParamInfo<PatternFaultPlace>& testCase) { return testCase.param.name; });

// On one line '/' separates the rows, as the command line and the workshop's field take them.
TEST(PatternLine, SlashesSeparateTheRows) {
    const Grille grille = parseKey("0-3-");
    EXPECT_EQ(formatPatternLine(grille), "O###/####/####/#O##");
    EXPECT_EQ(parsePatternLine("O###/####/####/#O##"), grille);
    EXPECT_EQ(parsePatternLine("O###/####\n####/#O##"), grille);
    EXPECT_EQ(parsePatternLine(formatPatternLine(standardGrille())), standardGrille());
    EXPECT_THROW(parsePatternLine("O###/####/####"), PatternError);
}

TEST(PatternFaults, TheOrbitFaultNamesBothCells) {
    try {
        parsePattern("##O#\n####\n####\n#O##\n");
        FAIL() << "accepted";
    } catch (const OrbitError& e) {
        EXPECT_EQ(e.first(), (Cell{0, 2}));
        EXPECT_EQ(e.second(), (Cell{3, 1}));
    }
}

TEST(PatternFaults, ASideAboveOneHundredIsRefused) {
    std::string pattern;
    for (int row = 0; row < 101; ++row) {
        pattern += std::string(101, '#') + "\n";
    }
    EXPECT_THROW(parsePattern(pattern), SideError);
}

class KeyFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(KeyFaults, AreRefusedWithTheFaultNamed) {
    const FaultCase& row = GetParam();
    try {
        parseKey(row.text);
        FAIL() << "accepted";
    } catch (const KeyError& e) {
        EXPECT_EQ(e.what(), row.message);
    }
}

const char* const wrongLength = "characters; a key has m*m characters for side 2m or m*(m+1)+1 "
                                "for side 2m+1 (4, 9, 16, ... or 3, 7, 13, ...), side at most 100";

INSTANTIATE_TEST_SUITE_P(
    Faults, KeyFaults,
    testing::Values(
        FaultCase{"Empty", "", std::string("key: 0 ") + wrongLength},
        FaultCase{"FiveCharacters", "01230", std::string("key: 5 ") + wrongLength},
        FaultCase{"DigitFour", "0124", "key: character 4 is '4', not a digit 0 to 3 or '-'"},
        FaultCase{"Letter", "a", "key: character 1 is 'a', not a digit 0 to 3 or '-'"},
        FaultCase{
            "CentreDigitOne", "231",
            "key: the last character, for the centre, is '1', not '0' (open) or '-' (closed)"},
        FaultCase{
            "CentreLetter", "23O",
            "key: the last character, for the centre, is 'O', not '0' (open) or '-' (closed)"}),
    [](const testing::TestParamInfo<FaultCase>& testCase) { return testCase.param.name; });

TEST(KeyFaults, LengthOfASideAboveOneHundredIsRefused) {
    EXPECT_THROW(parseKey(std::string(51 * 51, '0')), KeyError);
    EXPECT_NO_THROW(parseKey(std::string(50 * 50, '0')));
}

TEST(Grille, OpeningTheSecondCellOfAnOrbitThrowsAndKeepsTheFirst) {
    Grille grille(4);
    grille.open({0, 1});
    EXPECT_THROW(grille.open({1, 3}), OrbitError);
    EXPECT_TRUE(grille.isOpen({0, 1}));
    EXPECT_FALSE(grille.isOpen({1, 3}));
    EXPECT_EQ(grille.holeCount(), 1);
}

struct CapacityCase {
    const char* name;
    const char* key;
    int orbits;
    int capacity;
};

class Capacity : public testing::TestWithParam<CapacityCase> {};

TEST_P(Capacity, CountsFourCellsAHoleAndOneForTheCentre) {
    const Grille grille = parseKey(GetParam().key);
    EXPECT_EQ(grille.orbitCount(), GetParam().orbits);
    EXPECT_EQ(grille.capacity(), GetParam().capacity);
    EXPECT_EQ(grille.complete(), GetParam().capacity == grille.side() * grille.side());
}

INSTANTIATE_TEST_SUITE_P(Grilles, Capacity,
                         testing::Values(CapacityCase{"EvenComplete", "0123", 4, 16},
                                         CapacityCase{"EvenOneMissing", "01-3", 4, 12},
                                         CapacityCase{"OddComplete", "230", 3, 9},
                                         CapacityCase{"OddCentreClosed", "23-", 3, 8},
                                         CapacityCase{"FiveByFiveTwoHoles", "0-----0", 7, 5},
                                         CapacityCase{"OddOnlyCentre", "--0", 3, 1}),
                         [](const testing::TestParamInfo<CapacityCase>& testCase) {
                             return testCase.param.name;
                         });

} // namespace
} // namespace cipher
