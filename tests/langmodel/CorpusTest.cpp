// The hold-out goes by document: each source numbers its own fortunes or pages, a page is held
// out whole, unused files keep their numbers; untranslated paragraphs and the share cap take
// texts out of training without moving any document between training and hold-out.
#include "Corpus.h"
#include "UntranslatedFilter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFixtures = LANGMODEL_FIXTURES;

struct CorpusCase {
    const char* name;
    std::vector<const char*> sources;
    std::set<std::string> skip;
    std::set<std::string> unused;
    bool filtered; // against the English page of the fixtures
    double maxShare;
    const char* training; // the texts, each without its last line end, joined by "|"
    const char* heldOut;
};

void PrintTo(const CorpusCase& row, std::ostream* out) {
    *out << row.name;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string result;
    for (const auto& text : texts) {
        result += (result.empty() ? "" : "|") + text.substr(0, text.size() - 1);
    }
    return result;
}

class Split : public testing::TestWithParam<CorpusCase> {};

TEST_P(Split, ByDocument) {
    const auto& row = GetParam();
    std::vector<std::filesystem::path> sources;
    for (const char* source : row.sources) {
        sources.push_back(kFixtures / source);
    }
    langmodel::UntranslatedFilter filter;
    const langmodel::Corpus english({kFixtures / "handbook/kapitel.en.html"}, {});
    for (const auto& text : english.training()) {
        filter.addEnglish(text.substr(0, text.size() - 1));
    }
    const langmodel::Corpus corpus(
        sources, {row.skip, row.unused, row.filtered ? &filter : nullptr, row.maxShare});
    EXPECT_EQ(joined(corpus.training()), row.training);
    EXPECT_EQ(joined(corpus.heldOut()), row.heldOut);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, Split,
    testing::Values(
        CorpusCase{"FolderNumberedAcrossItsFiles",
                   {"fortunes"},
                   {},
                   {},
                   false,
                   1.0,
                   "Eins 0|Eins 1|Eins 2|Eins 3|Eins 4|Eins 5|Eins 6|Eins 7|Eins 8|Eins 10|"
                   "Eins 11|Slovensky 0|Slovensky 1|Slovensky 2|"
                   "Zwei 0|Zwei 1|Zwei 2|Zwei 3|Zwei 5|Zwei 6|Zwei 7",
                   "Eins 9|Zwei 4"},
        CorpusCase{"UnusedFileKeepsTheNumbersOfTheOthers",
                   {"fortunes"},
                   {},
                   {"sk"},
                   false,
                   1.0,
                   "Eins 0|Eins 1|Eins 2|Eins 3|Eins 4|Eins 5|Eins 6|Eins 7|Eins 8|Eins 10|"
                   "Eins 11|Zwei 0|Zwei 1|Zwei 2|Zwei 3|Zwei 5|Zwei 6|Zwei 7",
                   "Eins 9|Zwei 4"},
        CorpusCase{"SkippedFileIsNotNumbered",
                   {"fortunes"},
                   {"sk"},
                   {},
                   false,
                   1.0,
                   "Eins 0|Eins 1|Eins 2|Eins 3|Eins 4|Eins 5|Eins 6|Eins 7|Eins 8|Eins 10|"
                   "Eins 11|Zwei 0|Zwei 1|Zwei 2|Zwei 3|Zwei 4|Zwei 5|Zwei 6",
                   "Eins 9|Zwei 7"},
        CorpusCase{"EachSourceNumberedFromZero",
                   {"fortunes/zwei", "fortunes/eins"},
                   {},
                   {},
                   false,
                   1.0,
                   "Zwei 0|Zwei 1|Zwei 2|Zwei 3|Zwei 4|Zwei 5|Zwei 6|Zwei 7|"
                   "Eins 0|Eins 1|Eins 2|Eins 3|Eins 4|Eins 5|Eins 6|Eins 7|Eins 8|Eins 10|Eins 11",
                   "Eins 9"},
        CorpusCase{"TenthPageHeldOutWhole",
                   {"pages/*.page"},
                   {},
                   {},
                   false,
                   1.0,
                   "Seite 0 erklärt Einstellungen.|Seite 0, Schritt zwei.|"
                   "Seite 1 erklärt Einstellungen.|Seite 1, Schritt zwei.|"
                   "Seite 2 erklärt Einstellungen.|Seite 2, Schritt zwei.|"
                   "Seite 3 erklärt Einstellungen.|Seite 3, Schritt zwei.|"
                   "Seite 4 erklärt Einstellungen.|Seite 4, Schritt zwei.|"
                   "Seite 5 erklärt Einstellungen.|Seite 5, Schritt zwei.|"
                   "Seite 6 erklärt Einstellungen.|Seite 6, Schritt zwei.|"
                   "Seite 7 erklärt Einstellungen.|Seite 7, Schritt zwei.|"
                   "Seite 8 erklärt Einstellungen.|Seite 8, Schritt zwei.",
                   "Seite 9 erklärt Einstellungen.|Seite 9, Schritt zwei."},
        CorpusCase{"UntranslatedParagraphsLeftOut",
                   {"handbook/*.de.html"},
                   {},
                   {},
                   true,
                   1.0,
                   "Ein Absatz über Pakete.|Übersetzter Absatz.",
                   ""},
        CorpusCase{"WithoutFilterEveryParagraphKept",
                   {"handbook/*.de.html"},
                   {},
                   {},
                   false,
                   1.0,
                   "Kapitel|Ein Absatz über Pakete.|Übersetzter Absatz.|This paragraph was not "
                   "translated and is left in English.|Click Settings.|Nur ASCII hier",
                   ""},
        CorpusCase{"LargestSourceKeepsEvenlySpreadDocuments",
                   {"fortunes/zwei", "fortunes/eins"},
                   {},
                   {},
                   false,
                   0.5,
                   "Zwei 0|Zwei 1|Zwei 2|Zwei 3|Zwei 4|Zwei 5|Zwei 6|Zwei 7|"
                   "Eins 0|Eins 2|Eins 3|Eins 4|Eins 6|Eins 7|Eins 10|Eins 11",
                   "Eins 9"}),
    [](const testing::TestParamInfo<CorpusCase>& testCase) { return testCase.param.name; });

TEST(Corpus, NoTextsIsAnError) {
    EXPECT_THROW(langmodel::Corpus({kFixtures / "pages/*.none"}, {}), std::runtime_error);
}

} // namespace
