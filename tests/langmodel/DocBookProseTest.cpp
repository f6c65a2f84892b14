// A DocBook page's prose is the text of its para divisions up to the first block inside one;
// titles and listings outside them are left out.
#include "DocBookProse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PageCase {
    const char* name;
    const char* html;
    std::vector<std::string> paragraphs;
};

void PrintTo(const PageCase& row, std::ostream* out) {
    *out << row.name;
}

class DocBookPage : public testing::TestWithParam<PageCase> {};

TEST_P(DocBookPage, Paragraphs) {
    EXPECT_EQ(langmodel::DocBookProse::paragraphs(GetParam().html), GetParam().paragraphs);
}

INSTANTIATE_TEST_SUITE_P(
    DocBookProse, DocBookPage,
    testing::Values(
        PageCase{"OnlyParaDivisions",
                 "<p class=\"title\">Titel</p><div class=\"para\">\n\t\tEin Satz.\n\t</div>"
                 "<pre class=\"screen\">apt update</pre><div class=\"para\">Zwei.</div>",
                 {"Ein Satz.", "Zwei."}},
        PageCase{"InlineMarkupKept",
                 "<div class=\"para\"><code class=\"command\">apt</code> ist <em>gro&#223;"
                 "</em> &amp; gut</div>",
                 {"apt ist groß & gut"}},
        PageCase{"TextBeforeANestedListOnly",
                 "<div class=\"para\">Vorher: <div class=\"itemizedlist\"><ul><li>Punkt</li>"
                 "</ul></div></div><div class=\"para\">Danach.</div>",
                 {"Vorher:", "Danach."}},
        PageCase{"ListingInsideCutsTheText",
                 "<div class=\"para\">Tippen Sie <pre>ls -l</pre> ein.</div>",
                 {"Tippen Sie"}},
        PageCase{"OtherDivisionsLeftOut",
                 "<div class=\"note\">Hinweis</div><div class=\"para\">Text</div>",
                 {"Text"}},
        PageCase{
            "EmptyParaLeftOut", "<div class=\"para\">  </div><div class=\"para\">x</div>", {"x"}},
        PageCase{"UnclosedParaLeftOut", "<div class=\"para\">offen", {}}),
    [](const testing::TestParamInfo<PageCase>& testCase) { return testCase.param.name; });

} // namespace
