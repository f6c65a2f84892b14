#include "UntranslatedFilter.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace langmodel {
namespace {

// Frequent English words that are no words of German, Spanish, Italian, Portuguese, Polish,
// Czech or French.
constexpr std::array<std::string_view, 16> kEnglishWords = {
    "the",  "and", "of",   "is",   "you",   "that", "for", "with",
    "this", "are", "your", "from", "which", "have", "not", "can"};

std::string lowered(std::string_view word) {
    std::string result(word);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

} // namespace

bool UntranslatedFilter::untranslated(const std::string& paragraph) const {
    return english_.contains(paragraph) || readsAsEnglish(paragraph);
}

bool UntranslatedFilter::readsAsEnglish(std::string_view paragraph) {
    std::size_t words = 0;
    std::size_t english = 0;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        // a word is a run of anything but spaces and ASCII punctuation; bytes of UTF-8
        // sequences belong to words
        auto isWordByte = [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0x80 || std::isalnum(byte) != 0;
        };
        while (at < paragraph.size() && !isWordByte(paragraph[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < paragraph.size() && isWordByte(paragraph[at])) {
            ++at;
        }
        if (at > start) {
            ++words;
            const std::string word = lowered(paragraph.substr(start, at - start));
            if (std::find(kEnglishWords.begin(), kEnglishWords.end(), word) !=
                kEnglishWords.end()) {
                ++english;
            }
        }
    }
    return english >= 2 &&
           static_cast<double>(english) >= kEnglishShare * static_cast<double>(words);
}

} // namespace langmodel
