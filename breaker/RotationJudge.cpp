#include "RotationJudge.h"

#include "BreakError.h"
#include "CellSymbols.h"
#include "ModelFormat.h"
#include "WordSpellings.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace breaker {
namespace {

constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kLongestWord = 24;
// Letters at either end of a text without word spaces that may be a word's cut-off part.
constexpr std::size_t kCutWordLetters = 8;

// Model symbols as capitals and spaces.
std::string textOf(const std::vector<std::uint8_t>& symbols, bool withSpaces) {
    std::string text;
    for (const auto symbol : symbols) {
        if (withSpaces) {
            text.push_back(symbol == langmodel::kSpace ? ' ' : static_cast<char>('A' + symbol - 1));
        } else {
            text.push_back(static_cast<char>('A' + symbol));
        }
    }
    return text;
}

} // namespace

RotationJudge::RotationJudge(const std::filesystem::path& wordList, const std::atomic<bool>* stop) {
    std::ifstream in(wordList);
    if (!in) {
        throw BreakError("cannot read the word list " + wordList.string(),
                         BreakError::Kind::ModelUnusable);
    }
    constexpr std::size_t kLinesBetweenChecks = 4096;
    std::size_t lines = 0;
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        if (++lines % kLinesBetweenChecks == 0 && stop != nullptr && stop->load()) {
            break;
        }
        for (auto& spelling : WordSpellings::of(std::move(line))) {
            words.push_back(std::move(spelling));
        }
    }
    if (in.bad()) {
        throw BreakError("cannot read the word list " + wordList.string(),
                         BreakError::Kind::ModelUnusable);
    }
    words_ = WordSet::fromWords(words);
}

RotationJudge::RotationJudge(WordSet words) : words_(std::move(words)) {}

std::optional<std::filesystem::path> RotationJudge::wordListFor(const std::string& language) {
    if (language == "de") {
        return "/usr/share/dict/ngerman";
    }
    if (language == "en") {
        return "/usr/share/dict/american-english";
    }
    return std::nullopt;
}

double RotationJudge::penaltyBits(const std::vector<std::uint8_t>& symbols, bool withSpaces) const {
    const std::string text = textOf(symbols, withSpaces);
    return (withSpaces ? spacedPenalty(text) : lettersPenalty(text)) +
           gluedPenalty(text, withSpaces);
}

std::vector<double> RotationJudge::messagePenalties(const std::vector<std::uint8_t>& symbols,
                                                    bool withSpaces) const {
    const std::string text = textOf(symbols, withSpaces);
    const double glued = gluedPenalty(text, withSpaces);
    std::vector<double> penalties(text.size() + 1, glued);
    if (withSpaces) {
        double whole = 0; // the words that end before the last space so far
        std::size_t wordStart = 0;
        for (std::size_t i = 1; i <= text.size(); ++i) {
            if (text[i - 1] == ' ') {
                whole += unknownWordBits(text.substr(wordStart, i - 1 - wordStart));
                wordStart = i;
            }
            penalties[i] += whole + unknownWordBits(text.substr(wordStart, i - wordStart));
        }
        return penalties;
    }
    // uncovered[i]: fewest letters that no listed word covers in the first i letters
    std::vector<std::size_t> uncovered(text.size() + 1, 0);
    for (std::size_t i = 1; i <= text.size(); ++i) {
        uncovered[i] = uncovered[i - 1] + 1;
        for (std::size_t length = kShortestWord; length <= std::min(i, kLongestWord); ++length) {
            if (uncovered[i - length] < uncovered[i] &&
                words_.contains(std::string_view(text).substr(i - length, length))) {
                uncovered[i] = uncovered[i - length];
            }
        }
        penalties[i] += static_cast<double>(uncovered[i]) * kUncoveredLetterBits;
    }
    return penalties;
}

std::size_t RotationJudge::wordsFrom(const std::vector<std::uint8_t>& symbols,
                                     std::size_t from) const {
    const std::string text = textOf(symbols, false);
    std::size_t end = from;
    for (;;) {
        const std::size_t longest = std::min(text.size() - end, kLongestWord);
        std::size_t length = longest;
        while (length >= kLeastWordAfterText &&
               !words_.contains(std::string_view(text).substr(end, length))) {
            --length;
        }
        if (length < kLeastWordAfterText) {
            return end - from;
        }
        end += length;
    }
}

double RotationJudge::unknownWordBits(const std::string& word) const {
    if (word.size() < 2 || words_.contains(word)) {
        return 0.0;
    }
    return word.size() <= kShortWord ? kUnknownShortWordBits : kUnknownWordBits;
}

double RotationJudge::gluedPenalty(const std::string& text, bool withSpaces) const {
    const std::size_t firstSpace = text.find(' ');
    if (text.size() < 2 * kLongestWord || (withSpaces && firstSpace == std::string::npos)) {
        return 0;
    }
    const std::size_t head = withSpaces ? firstSpace : kLongestWord;
    const std::size_t tail = withSpaces ? text.size() - text.find_last_of(' ') - 1 : kLongestWord;
    if (head == 0 || tail == 0) {
        return 0; // the ends meet at a word space
    }
    const std::string glued = text.substr(text.size() - tail) + text.substr(0, head);
    std::size_t longest = 0;
    for (std::size_t begin = 0; begin < tail; ++begin) {
        for (std::size_t end = tail + 1; end <= glued.size(); ++end) {
            const bool whole = !withSpaces || (begin == 0 && end == glued.size());
            if (whole && end - begin > longest &&
                words_.contains(std::string_view(glued).substr(begin, end - begin))) {
                longest = end - begin;
            }
        }
    }
    return longest > kGluedWordFree
               ? static_cast<double>(longest - kGluedWordFree) * kGluedLetterBits
               : 0.0;
}

double RotationJudge::spacedPenalty(const std::string& text) const {
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    double penalty = 0;
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        penalty += unknownWordBits(tokens[i]);
    }
    return penalty;
}

double RotationJudge::lettersPenalty(const std::string& text) const {
    // uncovered[i]: fewest letters left uncovered in the first i letters; the letters before
    // the first word and after the last may belong to words cut at the text's ends
    const std::size_t n = text.size();
    std::vector<std::size_t> uncovered(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        uncovered[i] = i <= kCutWordLetters ? 0 : uncovered[i - 1] + 1;
        for (std::size_t length = kShortestWord; length <= std::min(i, kLongestWord); ++length) {
            if (uncovered[i - length] < uncovered[i] &&
                words_.contains(std::string_view(text).substr(i - length, length))) {
                uncovered[i] = uncovered[i - length];
            }
        }
    }
    const std::size_t from = n - std::min(n, kCutWordLetters);
    const std::size_t fewest =
        *std::min_element(uncovered.begin() + static_cast<long>(from), uncovered.end());
    return static_cast<double>(fewest) * kUncoveredLetterBits;
}

} // namespace breaker
