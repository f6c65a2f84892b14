#include "HtmlProse.h"

#include "Utf8.h"

#include <cctype>
#include <charconv>

namespace langmodel {
namespace {

bool isParagraphStart(std::string_view html, std::size_t at) {
    return html.compare(at, 2, "<p") == 0 && at + 2 < html.size() &&
           (html[at + 2] == '>' || std::isspace(static_cast<unsigned char>(html[at + 2])));
}

} // namespace

std::vector<std::string> HtmlProse::paragraphs(std::string_view html) {
    std::vector<std::string> result;
    for (std::size_t at = html.find("<p"); at != std::string_view::npos;
         at = html.find("<p", at + 1)) {
        if (!isParagraphStart(html, at)) {
            continue;
        }
        const std::size_t open = html.find('>', at);
        const std::size_t close = html.find("</p>", at);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
            break;
        }
        std::string text = plainText(html.substr(open + 1, close - open - 1));
        if (!text.empty()) {
            result.push_back(std::move(text));
        }
        at = close;
    }
    return result;
}

std::string HtmlProse::plainText(std::string_view markup) {
    std::string text;
    bool space = false;
    auto append = [&](std::string_view piece) {
        for (const char c : piece) {
            if (std::isspace(static_cast<unsigned char>(c))) {
                space = !text.empty();
            } else {
                if (space) {
                    text += ' ';
                }
                text += c;
                space = false;
            }
        }
    };
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            const std::size_t end = markup.find('>', i);
            i = end == std::string_view::npos ? markup.size() : end + 1;
        } else if (const std::size_t end = markup.find(';', i);
                   markup[i] == '&' && end != std::string_view::npos && end - i <= 10) {
            append(decodeReference(markup.substr(i + 1, end - i - 1)));
            i = end + 1;
        } else {
            append(markup.substr(i, 1));
            ++i;
        }
    }
    return text;
}

std::string HtmlProse::decodeReference(std::string_view name) {
    if (name == "amp") {
        return "&";
    }
    if (name == "lt") {
        return "<";
    }
    if (name == "gt") {
        return ">";
    }
    if (name == "quot") {
        return "\"";
    }
    if (name == "apos") {
        return "'";
    }
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        const bool scalar = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (error == std::errc{} && end == digits.data() + digits.size() && scalar) {
            return cipher::encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
        }
    }
    return " "; // another named reference (&nbsp; and the like) stands between words
}

} // namespace langmodel
