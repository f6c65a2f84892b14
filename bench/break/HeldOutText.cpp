#include "HeldOutText.h"

#include "LetterFolding.h"
#include "ModelDirectory.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bench {
namespace {

// The held-out text of a language, beside the models it was held out from.
std::string heldOutFile(const std::string& language) {
    return breaker::ModelDirectory::find().parent_path().parent_path().string() +
           "/langmodel/held-out-" + language + ".txt";
}

} // namespace

HeldOut readHeldOut(const std::string& language) {
    const std::string file = heldOutFile(language);
    std::ifstream in(file);
    std::stringstream buffer;
    if (!in || !(buffer << in.rdbuf()) || in.bad()) {
        std::fprintf(stderr, "BreakBench: cannot read the held-out text %s\n", file.c_str());
        std::exit(1);
    }
    const std::u32string text = cipher::decodeUtf8(buffer.str());
    HeldOut heldOut;
    for (const char32_t c : text) {
        const bool space = c == U' ' || c == U'\n' || c == U'\t' || c == U'%';
        if (!space) {
            heldOut.spaced.push_back(c);
        } else if (!heldOut.spaced.empty() && heldOut.spaced.back() != U' ') {
            heldOut.spaced.push_back(U' ');
        }
    }
    heldOut.letters = cipher::foldToLetters(text);
    return heldOut;
}

namespace {

// Whole words from the first word start at or after `from`, as many as fit in `length`
// characters; without word spaces unless asked for, and then only letters count.
std::u32string wholeWords(const std::u32string& spaced, std::size_t from, std::size_t length,
                          bool withSpaces) {
    std::size_t start = spaced.find(U' ', from);
    start = start == std::u32string::npos ? 0 : start + 1;
    std::u32string text;
    while (start < spaced.size()) {
        const std::size_t end = std::min(spaced.find(U' ', start), spaced.size());
        const std::u32string word = withSpaces
                                        ? spaced.substr(start, end - start)
                                        : cipher::foldToLetters(spaced.substr(start, end - start));
        const std::size_t gap = withSpaces && !text.empty() ? 1 : 0;
        if (text.size() + gap + word.size() > length) {
            return text.empty() ? word.substr(0, length) : text; // a word longer than the block
        }
        text += (gap != 0 ? U" " : U"") + word;
        start = end + 1;
    }
    return text;
}

} // namespace

std::u32string cutText(const Settings& settings, const HeldOut& heldOut, int side,
                       cipher::SplitMix64& random, bool withSpaces) {
    const std::u32string& source = withSpaces ? heldOut.spaced : heldOut.letters;
    const auto length = static_cast<std::size_t>(side * side);
    const std::size_t start = random.below(source.size() - length);
    // with --padded the text falls short of the block by 1 to side letters of padding
    const std::size_t shortBy =
        settings.padded ? 1 + random.below(static_cast<std::uint64_t>(side)) : 0;
    if (settings.whole) {
        return wholeWords(heldOut.spaced, start, length, withSpaces);
    }
    return source.substr(start, length - shortBy);
}

namespace {

bool startsSentence(const std::u32string& text, std::size_t at) {
    return at >= 2 && text[at - 1] == U' ' &&
           (text[at - 2] == U'.' || text[at - 2] == U'!' || text[at - 2] == U'?') &&
           !cipher::foldToLetters(text.substr(at, 1)).empty();
}

// The first sentence start at or after from, or the text's size.
std::size_t sentenceStart(const std::u32string& text, std::size_t from) {
    while (from < text.size() && !startsSentence(text, from)) {
        ++from;
    }
    return from;
}

} // namespace

std::u32string messageText(const HeldOut& heldOut, int side, cipher::SplitMix64& random, Form form,
                           std::vector<std::size_t>* wordEnds) {
    return messageOfLength(heldOut, static_cast<std::size_t>(side * side), random, form, wordEnds);
}

std::u32string messageOfLength(const HeldOut& heldOut, std::size_t length,
                               cipher::SplitMix64& random, Form form,
                               std::vector<std::size_t>* wordEnds) {
    std::size_t start =
        sentenceStart(heldOut.spaced, random.below(heldOut.spaced.size() - 4 * length));
    if (start == heldOut.spaced.size()) { // none after that place: the text's first sentence
        start = sentenceStart(heldOut.spaced, 0);
    }
    std::u32string text;
    while (start < heldOut.spaced.size()) {
        const std::size_t end = std::min(heldOut.spaced.find(U' ', start), heldOut.spaced.size());
        std::u32string word = heldOut.spaced.substr(start, end - start);
        if (form != Form::AsTyped) {
            word = cipher::foldToLetters(word);
        }
        const std::size_t gap = form != Form::Letters && !text.empty() ? 1 : 0;
        if (text.size() + gap + word.size() > length) {
            return text.empty() ? word.substr(0, length) : text;
        }
        if (wordEnds != nullptr && !text.empty()) {
            wordEnds->push_back(text.size());
        }
        text += (gap != 0 ? U" " : U"") + word;
        start = end + 1;
    }
    return text;
}

} // namespace bench
