// The models must be trained on the symbols the breaker reads: with word spaces, each
// character of a text one symbol as a cell reads it (Ä as A; checked for every character up
// to U+017F); letters only, the letters that encrypt --letters writes (Ä as AE).
#include "CellSymbols.h"
#include "TextNormaliser.h"
#include "Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelSymbols, SpacedTrainingReadsEachCharacterAsItsCell) {
    for (char32_t c = 0x21; c <= 0x17F; ++c) {
        if (c == 0xA0 || (c >= 0xD800 && c <= 0xDFFF)) {
            continue; // no-break space is white space in training text
        }
        const std::u32string cell(1, c);
        EXPECT_EQ(langmodel::TextNormaliser::withSpaces(cipher::encodeUtf8(cell)),
                  breaker::CellSymbols::symbols(cell, true))
            << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST(ModelSymbols, TheTwoFormsOfOneText) {
    // with word spaces: a run of white space is one space, a full stop one of its own
    EXPECT_EQ(langmodel::TextNormaliser::withSpaces("Tür \n\t zu."),
              (std::vector<std::uint8_t>{20, 21, 18, 0, 26, 21, 0}));
    EXPECT_EQ(langmodel::TextNormaliser::lettersOnly("Tür \n\t zu."),
              breaker::CellSymbols::symbols(U"TUERZU", false));
}

} // namespace
