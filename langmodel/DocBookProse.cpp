#include "DocBookProse.h"

#include "HtmlProse.h"

#include <algorithm>
#include <array>

namespace langmodel {
namespace {

constexpr std::string_view kParagraph = "<div class=\"para\"";

// Where the paragraph's own text ends: its closing tag or the first block tag inside it.
std::size_t textEnd(std::string_view html, std::size_t from) {
    static constexpr std::array<std::string_view, 7> blocks = {"</div>", "<div", "<pre", "<table",
                                                               "<ul",    "<ol",  "<dl"};
    std::size_t end = std::string_view::npos;
    for (const auto tag : blocks) {
        end = std::min(end, html.find(tag, from));
    }
    return end;
}

} // namespace

std::vector<std::string> DocBookProse::paragraphs(std::string_view html) {
    std::vector<std::string> result;
    for (std::size_t at = html.find(kParagraph); at != std::string_view::npos;
         at = html.find(kParagraph, at + 1)) {
        const std::size_t open = html.find('>', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t end = textEnd(html, open + 1);
        if (end == std::string_view::npos) {
            break;
        }
        std::string text = HtmlProse::plainText(html.substr(open + 1, end - open - 1));
        if (!text.empty()) {
            result.push_back(std::move(text));
        }
        at = end;
    }
    return result;
}

} // namespace langmodel
