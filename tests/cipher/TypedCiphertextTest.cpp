// A typed ciphertext keeps the line breaks that are cells of its last square and loses only the
// one an editor or a shell added.

#include "TypedCiphertext.h"

#include <gtest/gtest.h>

namespace cipher {
namespace {

struct TypedCase {
    const char* name;
    std::u32string text;
    std::u32string cells; // squares of 4 cells
};

class Typed : public testing::TestWithParam<TypedCase> {};

TEST_P(Typed, DropsOnlyTheAddedLineBreak) {
    EXPECT_EQ(typedCiphertext(GetParam().text, 4), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Typed,
    testing::Values(TypedCase{"AsItStands", U"ABCD", U"ABCD"},
                    TypedCase{"LastCellsAreLineBreaks", U"AB\n\n", U"AB\n\n"},
                    TypedCase{"LineBreakCellsAndAnAddedOne", U"AB\n\n\n", U"AB\n\n"},
                    TypedCase{"AddedLineBreak", U"ABCD\n", U"ABCD"},
                    TypedCase{"AddedCrLf", U"ABCD\r\n", U"ABCD"},
                    TypedCase{"CarriageReturnIsTheLastCell", U"ABC\r\n", U"ABC\r"},
                    TypedCase{"NoLengthFitsTheBreakIsDropped", U"ABCDE\n", U"ABCDE"},
                    TypedCase{"NoLengthFitsCrLfIsDropped", U"A\r\n", U"A"},
                    TypedCase{"OnlyALineBreak", U"\n", U""}, TypedCase{"Empty", U"", U""}),
    [](const testing::TestParamInfo<TypedCase>& testCase) { return testCase.param.name; });

// Breaking knows no square size: any fitting length will do, and dropping the break comes first.
TEST(Typed, WithoutTheBreakIsTriedFirst) {
    const auto anyLength = [](std::size_t) { return true; };
    EXPECT_EQ(addedLineBreak(U"ABCD\r\n", anyLength), 2U);
    EXPECT_EQ(addedLineBreak(U"ABCD\n", anyLength), 1U);
    const auto oddOnly = [](std::size_t length) { return length % 2 == 1; };
    EXPECT_EQ(addedLineBreak(U"ABCD\r\n", oddOnly), 1U);
    EXPECT_EQ(addedLineBreak(U"ABCD\n", oddOnly), 0U);
}

} // namespace
} // namespace cipher
