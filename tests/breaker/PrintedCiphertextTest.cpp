// Reading a ciphertext as it is printed: which white space separates groups or rows and which
// is part of the text (a space is a cell where only the text as typed fits a square, and both
// readings are kept where both fit); and squares printed side by side.
#include "PrintedCiphertext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PrintedRow {
    const char* name;
    const char32_t* typed;
    const char32_t* cells;
    std::size_t spacesDropped;
    std::size_t lineBreaksDropped;
    const char32_t* asTyped = U""; // the other reading, where both fit a square
};

void PrintTo(const PrintedRow& row, std::ostream* out) {
    *out << row.name;
}

const PrintedRow kPrintedRows[] = {
    {"GroupsOfFiveLastShorter", U"ABCDE FGHIJ\nKLMNO P", U"ABCDEFGHIJKLMNOP", 2, 1},
    // 15 characters without the space fit no square, 16 with it do
    {"SpaceThatIsACell", U"WONPIESHSISC RMI", U"WONPIESHSISC RMI", 0, 0},
    {"GroupsBothFit", U"ABCD EFGH IJKL MNOP QRST", U"ABCDEFGHIJKLMNOPQRST", 4, 0,
     U"ABCD EFGH IJKL MNOP QRST"},
    {"OnlyTypedFitsGroupsOfFive", U"ABCDE FGHIJ\nKLMNO PQ", U"ABCDE FGHIJ\nKLMNO PQ", 0, 0},
    {"GroupsAcrossCrLfLines", U"ABCDE FGHIJ\r\nKLMNO PQRST\r\n", U"ABCDEFGHIJKLMNOPQRST", 2, 2},
    {"OneRowPerLineKeepsSpaces", U"A BCD\nEF GH\nIJK L", U"A BCDEF GHIJK L", 0, 2},
    {"RowsLastShorter", U"A BCD\nEF GH\nI", U"A BCDEF GHI", 0, 2},
    {"LastLineLongerAsTyped", U"IST ROT\nDER FUCHS", U"IST ROT\nDER FUCHS", 0, 0},
    {"OneLineAsItStands", U"KOMM UND BRING", U"KOMM UND BRING", 0, 0},
    {"OneGroupAsItStands", U"ABCDEFGH", U"ABCDEFGH", 0, 0},
    {"GroupsOfOneAsTyped", U"A B C D", U"A B C D", 0, 0},
    {"Empty", U"", U"", 0, 0},
};

class Printed : public testing::TestWithParam<PrintedRow> {};

TEST_P(Printed, DropsOnlyTheSeparatingWhiteSpace) {
    const PrintedRow& row = GetParam();
    const auto printed = breaker::PrintedCiphertext::read(row.typed);
    EXPECT_EQ(printed.cells, std::u32string(row.cells));
    EXPECT_EQ(printed.spacesDropped, row.spacesDropped);
    EXPECT_EQ(printed.lineBreaksDropped, row.lineBreaksDropped);
    EXPECT_EQ(printed.asTyped, std::u32string(row.asTyped));
}

INSTANTIATE_TEST_SUITE_P(Rows, Printed, testing::ValuesIn(kPrintedRows),
                         [](const auto& testRow) { return std::string(testRow.param.name); });

TEST(PrintedCiphertext, SquaresSideBySideAreTheGroupsInTurn) {
    // two 3x3 squares: ABC/DEF/GHI and JKL/MNO/PQR
    const std::u32string typed = U"ABC JKL\nDEF MNO\nGHI PQR\n";
    EXPECT_TRUE(breaker::PrintedCiphertext::looksSideBySide(typed));
    const auto squares = breaker::PrintedCiphertext::squaresSideBySide(typed);
    EXPECT_EQ(squares, (std::vector<std::u32string>{U"ABCDEFGHI", U"JKLMNOPQR"}));
    EXPECT_EQ(breaker::PrintedCiphertext::sideOfSquares(squares), 3U);
}

TEST(PrintedCiphertext, SideOfSquaresIsTheirRowLength) {
    const std::u32string fourByFour = U"ABCD EFGH IJKL MNOP";
    EXPECT_EQ(breaker::PrintedCiphertext::sideOfSquares(
                  breaker::PrintedCiphertext::squaresSideBySide(fourByFour)),
              4U);
    EXPECT_EQ(breaker::PrintedCiphertext::sideOfSquares({}), 0U);
}

TEST(PrintedCiphertext, GroupsThatAreNoRowsOfSquaresGiveNone) {
    for (const std::u32string typed : {U"ABCDE FGHIJ", U"ABC DEF GH", U"ABCDEF GHIJKL"}) {
        EXPECT_TRUE(breaker::PrintedCiphertext::squaresSideBySide(typed).empty());
        EXPECT_FALSE(breaker::PrintedCiphertext::looksSideBySide(typed));
    }
    // five lines of four groups of five: side by side or one square in groups, read only on
    // request
    std::u32string tenByTen;
    for (int line = 0; line < 5; ++line) {
        tenByTen += U"ABCDE FGHIJ KLMNO PQRST\n";
    }
    EXPECT_TRUE(breaker::PrintedCiphertext::looksSideBySide(tenByTen));
    EXPECT_EQ(breaker::PrintedCiphertext::read(tenByTen).cells.size(), 100U);
}

} // namespace
