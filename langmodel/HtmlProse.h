// The prose of an HTML page: the text of each paragraph (<p> ... </p>), its tags dropped, its
// character references (&amp; &#233; &#xE9; ...) decoded and its white space run together.
// Everything outside paragraphs, such as headings, tables and listings, is left out. A Mallard
// help page (.page) marks its paragraphs the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace langmodel {

class HtmlProse {
public:
    // The paragraphs of the page in UTF-8, empty ones left out.
    static std::vector<std::string> paragraphs(std::string_view html);
    // The text of a piece of markup: tags dropped, references decoded, white space run together.
    static std::string plainText(std::string_view markup);

private:
    static std::string decodeReference(std::string_view name);
};

} // namespace langmodel
