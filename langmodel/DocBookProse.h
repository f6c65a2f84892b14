// The prose of a DocBook HTML page (as Publican writes it): the text of each paragraph
// (<div class="para"> ... </div>) up to its end or to the first block inside it (a list, a
// listing, a table, a note), as HtmlProse gives the text of a paragraph.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace langmodel {

class DocBookProse {
public:
    // The paragraphs of the page in UTF-8, empty ones left out.
    static std::vector<std::string> paragraphs(std::string_view html);
};

} // namespace langmodel
