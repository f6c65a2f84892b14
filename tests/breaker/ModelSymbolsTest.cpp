// The models must be trained on the symbols the breaker reads: with word spaces, each
// character of a text one symbol as a cell reads it (Ä as A; checked for every character up
// to U+017F); letters only, the letters that encrypt --letters writes (Ä as AE). The cell's
// letter and the letters-only spelling must tell the same story about every character.
#include "CellSymbols.h"
#include "LetterFolding.h"
#include "TextNormaliser.h"
#include "Utf8.h"

#include <gtest/gtest.h>

namespace {

std::string codePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::vector<char32_t> latinCharactersAndSharpS() {
    std::vector<char32_t> characters;
    for (char32_t c = 0; c <= 0x17F; ++c) {
        characters.push_back(c);
    }
    characters.push_back(U'ẞ');
    return characters;
}

TEST(ModelSymbols, CellLetterIsTheFirstLetterOfTheSpelling) {
    for (const char32_t c : latinCharactersAndSharpS()) {
        const std::u32string spelling = cipher::foldToLetters(std::u32string(1, c));
        const char cell = breaker::CellSymbols::letterOf(c);
        if (spelling.empty()) {
            EXPECT_EQ(cell, 0) << codePointName(c) << " is spelled as no letter";
        } else {
            EXPECT_EQ(static_cast<char32_t>(cell), spelling.front())
                << codePointName(c) << " is spelled " << cipher::encodeUtf8(spelling);
        }
    }
}

TEST(ModelSymbols, SpacedTrainingReadsEachCharacterAsItsCell) {
    for (const char32_t c : latinCharactersAndSharpS()) {
        const std::u32string cell(1, c);
        EXPECT_EQ(langmodel::TextNormaliser::withSpaces(cipher::encodeUtf8(cell)),
                  breaker::CellSymbols::symbols(cell, true))
            << codePointName(c);
    }
}

TEST(ModelSymbols, TheTwoFormsOfOneText) {
    // with word spaces: a run of white space is one space, a full stop one of its own
    EXPECT_EQ(langmodel::TextNormaliser::withSpaces("Tür \n\t zu."),
              (std::vector<std::uint8_t>{20, 21, 18, 0, 26, 21, 0}));
    EXPECT_EQ(langmodel::TextNormaliser::lettersOnly("Tür \n\t zu."),
              breaker::CellSymbols::symbols(U"TUERZU", false));
}

TEST(ModelSymbols, BytesThatAreNotUtf8ReadAsOneSignEach) {
    // a Latin-1 ö, and an overlong form of 'A' that must not pass for the letter
    EXPECT_EQ(langmodel::TextNormaliser::withSpaces("K\xF6ln \xC1\x81!"),
              (std::vector<std::uint8_t>{11, 0, 12, 14, 0, 0, 0}));
    EXPECT_EQ(langmodel::TextNormaliser::lettersOnly("K\xF6ln \xC1\x81!"),
              breaker::CellSymbols::symbols(U"KLN", false));
}

} // namespace
