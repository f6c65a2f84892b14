// The prose of a page is the text of its paragraphs alone, tags dropped, references decoded and
// white space run together; a tag that only starts with "p" opens no paragraph.
#include "HtmlProse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PageCase {
    const char* name;
    const char* html;
    std::vector<std::string> paragraphs;
};

class Page : public testing::TestWithParam<PageCase> {};

TEST_P(Page, Paragraphs) {
    EXPECT_EQ(langmodel::HtmlProse::paragraphs(GetParam().html), GetParam().paragraphs);
}

INSTANTIATE_TEST_SUITE_P(
    HtmlProse, Page,
    testing::Values(PageCase{"OnlyParagraphs",
                             "<h1>Titre</h1><p>Un texte.</p><pre>ls -l</pre><p>Deux.</p>",
                             {"Un texte.", "Deux."}},
                    PageCase{"InlineTagsDropped",
                             "<p class=\"x\">Le <em>paquet</em> <a href=\"#\">apt</a></p>",
                             {"Le paquet apt"}},
                    PageCase{"WhiteSpaceRunTogether",
                             "<p>\n  Ce   document\n\tprésente\n</p>",
                             {"Ce document présente"}},
                    PageCase{"NamedReferences",
                             "<p>a &lt;b&gt; &amp; &quot;c&quot; d&apos;e</p>",
                             {"a <b> & \"c\" d'e"}},
                    PageCase{"NumericReferences", "<p>caf&#233; &#xE9;t&#XE9;</p>", {"café été"}},
                    PageCase{"OtherReferencesSeparateWords", "<p>un&nbsp;deux</p>", {"un deux"}},
                    PageCase{
                        "InvalidNumberSeparatesWords", "<p>a&#xD800;b&#99999999;c</p>", {"a b c"}},
                    PageCase{"ParamIsNoParagraph", "<param name=\"x\"><p>oui</p>", {"oui"}},
                    PageCase{"EmptyParagraphLeftOut", "<p> </p><p>fin</p>", {"fin"}},
                    PageCase{"UnclosedParagraphLeftOut", "<p>ouvert", {}}),
    [](const testing::TestParamInfo<PageCase>& testCase) { return testCase.param.name; });

} // namespace
