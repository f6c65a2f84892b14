// UTF-8 decoding with the offset of a fault or, leniently, a replacement for it; the letter
// table and the letters-only folding.

#include "LetterFolding.h"
#include "LetterTable.h"
#include "Utf8.h"
#include "Utf8Error.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

namespace cipher {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string codePoints;
};

class Utf8Valid : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Valid, DecodesOneCodePointPerCharacterAndEncodesBack) {
    EXPECT_EQ(decodeUtf8(GetParam().bytes), GetParam().codePoints);
    EXPECT_EQ(encodeUtf8(GetParam().codePoints), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Utf8Valid,
    testing::Values(DecodeCase{"Ascii", "Ab 1", U"Ab 1"},
                    DecodeCase{"TwoBytes", "\xC3\x84\xC3\x9F", U"\u00C4\u00DF"},
                    DecodeCase{"ThreeBytes", "\xE2\x80\x94\xE2\x9C\x93", U"\u2014\u2713"},
                    DecodeCase{"FourBytes", "\xF0\x9D\x94\x8A", U"\U0001D50A"},
                    DecodeCase{"Limits",
                               std::string("\x00\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", 11),
                               std::u32string(U"\0\u007F\u0080\uFFFF\U0010FFFF", 5)}),
    [](const testing::TestParamInfo<DecodeCase>& testCase) { return testCase.param.name; });

struct FaultCase {
    const char* name;
    std::string bytes;
    std::size_t offset;
};

class Utf8Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Utf8Faults, AreRefusedAtTheByteWhereTheyBegin) {
    try {
        decodeUtf8(GetParam().bytes);
        FAIL() << "accepted";
    } catch (const Utf8Error& e) {
        EXPECT_EQ(e.offset(), GetParam().offset);
        EXPECT_EQ(e.what(), "invalid UTF-8 at byte " + std::to_string(GetParam().offset));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Text, Utf8Faults,
    testing::Values(FaultCase{"StrayContinuation", "AB\x80", 2},
                    FaultCase{"Latin1Byte", "K\xF6ln", 1}, FaultCase{"CutAtTheEnd", "Gr\xC3", 2},
                    FaultCase{"CutThreeByteSequence", "x\xE2\x82", 1},
                    FaultCase{"ContinuationMissing",
                              "\xC3\x84\xE2\x82"
                              "A",
                              2},
                    FaultCase{"OverlongTwoBytes", "\xC0\xAF", 0},
                    FaultCase{"OverlongThreeBytes", "ab\xE0\x80\xAF", 2},
                    FaultCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", 0},
                    FaultCase{"Surrogate", "\xED\xA0\x80", 0},
                    FaultCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", 0},
                    FaultCase{"LeadByteF5", "\xF5\x80\x80\x80", 0},
                    FaultCase{"FaultAfterManyCharacters", "\xC3\xA4\xC3\xA4\xC3\xA4\xFF", 6}),
    [](const testing::TestParamInfo<FaultCase>& testCase) { return testCase.param.name; });

struct LenientCase {
    const char* name;
    std::string bytes;
    std::u32string codePoints;
};

class Utf8Lenient : public testing::TestWithParam<LenientCase> {};

TEST_P(Utf8Lenient, ReplacesEachFaultAndReadsOn) {
    EXPECT_EQ(decodeUtf8Lenient(GetParam().bytes), GetParam().codePoints);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Utf8Lenient,
    testing::Values(LenientCase{"ValidAsStrict", "Gr\xC3\xBC\xC3\x9F Gott", U"Grüß Gott"},
                    LenientCase{"Latin1Byte", "K\xF6ln", U"K\uFFFDln"},
                    LenientCase{"StrayContinuations", "a\x80\x80\x80z", U"a\uFFFDz"},
                    LenientCase{"CutSequenceBeforeALetter", "x\xE2\x82y", U"x\uFFFDy"},
                    LenientCase{"CutAtTheEnd", "Gr\xC3", U"Gr\uFFFD"},
                    LenientCase{"Overlong", "\xC0\xAFok", U"\uFFFDok"},
                    LenientCase{"Surrogate", "\xED\xA0\x80!", U"\uFFFD!"},
                    LenientCase{"TwoFaultsTwoReplacements", "\xFF\xFE", U"\uFFFD\uFFFD"}),
    [](const testing::TestParamInfo<LenientCase>& testCase) { return testCase.param.name; });

struct LetterCase {
    const char* name;
    char32_t character;
    std::string_view spelling;
    char cellLetter;
};

class Letters : public testing::TestWithParam<LetterCase> {};

TEST_P(Letters, SpellingAndCellLetter) {
    EXPECT_EQ(LetterTable::spelling(GetParam().character), GetParam().spelling);
    EXPECT_EQ(LetterTable::cellLetter(GetParam().character), GetParam().cellLetter);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Letters,
    testing::Values(
        LetterCase{"Capital", U'Q', "Q", 'Q'}, LetterCase{"Small", U'q', "Q", 'Q'},
        LetterCase{"Umlaut", U'ä', "AE", 'A'}, LetterCase{"SharpS", U'ß', "SS", 'S'},
        LetterCase{"CapitalSharpS", U'ẞ', "SS", 'S'}, LetterCase{"Ligature", U'Æ', "AE", 'A'},
        LetterCase{"OE", U'œ', "OE", 'O'}, LetterCase{"Thorn", U'þ', "TH", 'T'},
        LetterCase{"Eth", U'Ð', "D", 'D'}, LetterCase{"YWithDiaeresis", U'ÿ', "Y", 'Y'},
        LetterCase{"Accent", U'É', "E", 'E'}, LetterCase{"Slashed", U'ø', "O", 'O'},
        LetterCase{"TimesSign", U'×', "", '\0'}, LetterCase{"DivisionSign", U'÷', "", '\0'},
        LetterCase{"Digit", U'7', "", '\0'}, LetterCase{"Space", U' ', "", '\0'},
        LetterCase{"PolishOgonek", U'ą', "A", 'A'}, LetterCase{"PolishStroke", U'Ł', "L", 'L'},
        LetterCase{"PolishAcute", U'ś', "S", 'S'}, LetterCase{"PolishDot", U'Ż', "Z", 'Z'},
        LetterCase{"CzechCaron", U'ř', "R", 'R'}, LetterCase{"CzechCaronOnT", U'ť', "T", 'T'},
        LetterCase{"CzechRing", U'Ů', "U", 'U'}, LetterCase{"CzechCaronOnE", U'ě', "E", 'E'},
        LetterCase{"DoubleAcute", U'ő', "O", 'O'}, LetterCase{"LigatureIJ", U'ĳ', "IJ", 'I'},
        LetterCase{"RomanianCommaBelow", U'ș', "S", 'S'},
        LetterCase{"FirstOfExtendedA", U'Ā', "A", 'A'},
        LetterCase{"LastOfExtendedA", U'ſ', "S", 'S'},
        LetterCase{"BeyondExtendedA", U'ƀ', "", '\0'}, LetterCase{"Greek", U'Σ', "", '\0'}),
    [](const testing::TestParamInfo<LetterCase>& testCase) { return testCase.param.name; });

TEST(LetterTable, EachCharacterIsSpelledAsItsCapital) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr) << "glibc's C.UTF-8 locale";
    std::vector<char32_t> characters = {U'ẞ', U'Ș', U'ș', U'Ț', U'ț'};
    for (char32_t c = 0; c <= 0x17F; ++c) {
        characters.push_back(c);
    }
    for (const char32_t c : characters) {
        const auto capital = static_cast<char32_t>(std::towupper(static_cast<wint_t>(c)));
        EXPECT_EQ(LetterTable::spelling(c), LetterTable::spelling(capital))
            << "U+" << std::hex << static_cast<unsigned>(c) << " and its capital U+"
            << static_cast<unsigned>(capital);
    }
    std::setlocale(LC_CTYPE, "C");
}

struct FoldCase {
    const char* name;
    std::u32string text;
    std::u32string letters;
};

class Folding : public testing::TestWithParam<FoldCase> {};

TEST_P(Folding, KeepsLettersInCapitalsOnly) {
    EXPECT_EQ(foldToLetters(GetParam().text), GetParam().letters);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Folding,
    testing::Values(FoldCase{"SmallLettersRaised", U"Attack at dawn", U"ATTACKATDAWN"},
                    FoldCase{"Umlauts", U"Äpfel, Öl, Übel; ärger, öde, über",
                             U"AEPFELOELUEBELAERGEROEDEUEBER"},
                    FoldCase{"SharpS", U"Straße ẞ", U"STRASSESS"},
                    FoldCase{"Ligatures", U"Œuvre, Ægir, Þing", U"OEUVREAEGIRTHING"},
                    FoldCase{"AccentsDropped", U"Café Ñandú Ça", U"CAFENANDUCA"},
                    FoldCase{"DigitsSignsAndOtherScriptsDropped", U"1881: Σ + 𝔊 — ok!", U"OK"},
                    FoldCase{"Empty", U"", U""}),
    [](const testing::TestParamInfo<FoldCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace cipher
