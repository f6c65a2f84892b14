// A translated paragraph is kept, also where it holds words that English shares; one left in
// English is told either by its English counterpart or by its common English words.
#include "UntranslatedFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ParagraphCase {
    const char* name;
    const char* paragraph;
    bool untranslated;
};

void PrintTo(const ParagraphCase& row, std::ostream* out) {
    *out << row.name;
}

class Paragraph : public testing::TestWithParam<ParagraphCase> {};

TEST_P(Paragraph, Untranslated) {
    langmodel::UntranslatedFilter filter;
    filter.addEnglish("Click Settings.");
    EXPECT_EQ(filter.untranslated(GetParam().paragraph), GetParam().untranslated);
}

INSTANTIATE_TEST_SUITE_P(
    UntranslatedFilter, Paragraph,
    testing::Values(
        ParagraphCase{"EqualToEnglishCounterpart", "Click Settings.", true},
        ParagraphCase{"CounterpartMustBeEqual", "Click Settings now.", false},
        ParagraphCase{"EnglishProse",
                      "Both tools are built on top of the same library and are thus very close.",
                      true},
        ParagraphCase{"EnglishInCapitals", "THE RESULT OF THIS IS NOT WHAT YOU WANT.", true},
        ParagraphCase{"GermanWithSharedWords",
                      "Er will in an der Sitzung teilnehmen, die Liste ist lang.", false},
        ParagraphCase{"PolishWithTo", "To jest to, co chcesz zrobić z tym plikiem.", false},
        ParagraphCase{"CzechWithBy", "Chtěl by to vidět, aby věděl, co dělat.", false},
        ParagraphCase{"FrenchWithOneEnglishTerm",
                      "Le paquet the-tool est installé avec le système de base.", false},
        ParagraphCase{"TwoEnglishWordsInALongItalianText",
                      "Il comando apt-get install installa il pacchetto, mentre il comando "
                      "from the shell è un esempio che mostra come usare la riga di comando "
                      "per installare programmi nuovi senza problemi.",
                      false}),
    [](const testing::TestParamInfo<ParagraphCase>& testCase) { return testCase.param.name; });

} // namespace
