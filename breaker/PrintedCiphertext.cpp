#include "PrintedCiphertext.h"

#include "BreakPlan.h"

#include <algorithm>
#include <vector>

namespace breaker {

namespace {

bool isSeparator(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r';
}

// The text cut at every character for which cut() holds, runs of them counted once; empty
// pieces at the ends are left out.
template <class Cut> std::vector<std::u32string_view> piecesOf(std::u32string_view text, Cut cut) {
    std::vector<std::u32string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || cut(text[i])) {
            if (i > start) {
                pieces.push_back(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return pieces;
}

// Whether there are at least two pieces and all have one length of at least two, the last
// perhaps shorter.
bool regular(const std::vector<std::u32string_view>& pieces) {
    if (pieces.size() < 2 || pieces.front().size() < 2) {
        return false;
    }
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const bool last = i + 1 == pieces.size();
        if (last ? pieces[i].size() > pieces.front().size()
                 : pieces[i].size() != pieces.front().size()) {
            return false;
        }
    }
    return true;
}

std::u32string withoutLineEnds(std::u32string_view line) {
    while (!line.empty() && line.back() == U'\r') {
        line.remove_suffix(1);
    }
    return std::u32string(line);
}

} // namespace

PrintedCiphertext PrintedCiphertext::read(std::u32string_view text) {
    PrintedCiphertext result = withoutPrinting(text);
    if (result.cells.size() == text.size()) {
        return result;
    }
    const bool typedFits = !BreakPlan::fittingSides(text.size()).empty();
    if (typedFits && BreakPlan::fittingSides(result.cells.size()).empty()) {
        PrintedCiphertext typed;
        typed.cells = text;
        return typed;
    }
    if (typedFits) {
        result.asTyped = text;
    }
    return result;
}

PrintedCiphertext PrintedCiphertext::withoutPrinting(std::u32string_view text) {
    PrintedCiphertext result;
    const auto groups = piecesOf(text, isSeparator);
    if (regular(groups)) {
        for (const auto group : groups) {
            result.cells += group;
        }
        for (const char32_t c : text) {
            result.lineBreaksDropped += c == U'\n' ? 1 : 0;
            result.spacesDropped += c == U' ' || c == U'\t' ? 1 : 0;
        }
        return result;
    }
    std::vector<std::u32string> lines;
    for (const auto line : piecesOf(text, [](char32_t c) { return c == U'\n'; })) {
        lines.push_back(withoutLineEnds(line));
    }
    std::vector<std::u32string_view> views(lines.begin(), lines.end());
    if (regular(views)) {
        for (const auto& line : lines) {
            result.cells += line;
        }
        result.lineBreaksDropped = lines.size() - 1;
        return result;
    }
    result.cells = text;
    return result;
}

std::vector<std::u32string> PrintedCiphertext::squaresSideBySide(std::u32string_view text) {
    const auto groups = piecesOf(text, isSeparator);
    const std::size_t side = groups.empty() ? 0 : groups.front().size();
    const bool rows =
        side >= 2 && groups.size() % side == 0 &&
        std::all_of(groups.begin(), groups.end(), [&](auto group) { return group.size() == side; });
    if (!rows) {
        return {};
    }
    std::vector<std::u32string> squares(groups.size() / side);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        squares[i % squares.size()] += groups[i];
    }
    return squares;
}

std::size_t PrintedCiphertext::sideOfSquares(const std::vector<std::u32string>& squares) {
    std::size_t side = 0;
    while (!squares.empty() && side * side < squares.front().size()) {
        ++side;
    }
    return side;
}

bool PrintedCiphertext::looksSideBySide(std::u32string_view text) {
    const auto lines = piecesOf(text, [](char32_t c) { return c == U'\n'; });
    if (lines.size() < 2) {
        return false;
    }
    const std::size_t across = piecesOf(lines.front(), isSeparator).size();
    return across >= 2 && std::all_of(lines.begin(), lines.end(), [&](auto line) {
               const auto groups = piecesOf(line, isSeparator);
               return groups.size() == across &&
                      std::all_of(groups.begin(), groups.end(),
                                  [&](auto group) { return group.size() == lines.size(); });
           });
}

std::string PrintedCiphertext::droppedText() const {
    auto count = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    if (spacesDropped != 0 && lineBreaksDropped != 0) {
        return count(spacesDropped, "space", "spaces") + " and " +
               count(lineBreaksDropped, "line break", "line breaks");
    }
    if (spacesDropped != 0) {
        return count(spacesDropped, "space", "spaces");
    }
    if (lineBreaksDropped != 0) {
        return count(lineBreaksDropped, "line break", "line breaks");
    }
    return "";
}

} // namespace breaker
