// Fuzz target for the word-pair file's text as the breaker reads it: any text is either refused
// with BreakError or read, and then every word it finds has a finite cost after the sentence
// start, after no word and after each other word found. Anything else aborts.

#include "BreakError.h"
#include "Require.h"
#include "WordPairModel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto model = breaker::WordPairModel::fromText(text, "fuzz.wp");
        std::vector<std::uint32_t> found;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size() && found.size() < 16; ++i) {
            if (i == text.size() || text[i] < 'A' || text[i] > 'Z') {
                if (i > start) {
                    const auto word = model.find(std::string_view(text).substr(start, i - start));
                    if (word != breaker::WordPairModel::kNoWord) {
                        found.push_back(word);
                    }
                }
                start = i + 1;
            }
        }
        for (const auto word : found) {
            fuzz::Require(std::isfinite(model.bits(breaker::WordPairModel::kStart, word)),
                          "a word after the sentence start has a finite cost");
            fuzz::Require(std::isfinite(model.bits(breaker::WordPairModel::kNoWord, word)),
                          "a word alone has a finite cost");
            for (const auto previous : found) {
                fuzz::Require(std::isfinite(model.bits(previous, word)),
                              "a word after another has a finite cost");
            }
        }
    } catch (const breaker::BreakError&) {
        // refused: one line, as the breaker reports it
    }
    return 0;
}
