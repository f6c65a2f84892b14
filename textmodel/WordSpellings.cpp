#include "WordSpellings.h"

#include "CellSymbols.h"
#include "LetterFolding.h"
#include "Utf8.h"

#include <algorithm>
#include <exception>

namespace breaker {
namespace {

// Letters A to Z only: both spellings of such a word are its capitals.
bool isPlainWord(const std::string& line) {
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

} // namespace

std::vector<std::string> WordSpellings::of(std::string line) {
    if (line.find('\'') != std::string::npos) {
        return {};
    }
    if (isPlainWord(line)) {
        std::transform(line.begin(), line.end(), line.begin(),
                       [](char c) { return static_cast<char>(c & ~0x20); });
        return {std::move(line)};
    }
    std::vector<std::string> spellings;
    try {
        const std::u32string text = cipher::decodeUtf8(line);
        std::string folded = cipher::encodeUtf8(cipher::foldToLetters(text));
        if (!folded.empty()) {
            spellings.push_back(std::move(folded));
        }
        std::string cells;
        for (const char32_t c : text) {
            cells.push_back(CellSymbols::letterOf(c));
        }
        if (!cells.empty() && cells.find('\0') == std::string::npos &&
            (spellings.empty() || cells != spellings.front())) {
            spellings.push_back(std::move(cells));
        }
    } catch (const std::exception&) {
        // a line that is not UTF-8 is no word of ours
    }
    return spellings;
}

} // namespace breaker
