// Fuzz target for the word-pair file's content as the breaker reads it once unpacked: any bytes
// are either refused with BreakError or read, and then every word found among the runs of
// capitals they hold has a finite cost after the sentence start, after no word and after each
// other word found. Anything else aborts.

#include "BreakError.h"
#include "Require.h"
#include "WordPairModel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The words among the pieces of up to 24 capitals of the bytes, at most 16.
std::vector<std::uint32_t> wordsIn(const breaker::WordPairModel& model, std::string_view bytes) {
    std::vector<std::uint32_t> found;
    for (std::size_t start = 0; start < bytes.size() && found.size() < 16; ++start) {
        for (std::size_t end = start; end < bytes.size() && end - start < 24; ++end) {
            if (bytes[end] < 'A' || bytes[end] > 'Z') {
                break;
            }
            const auto word = model.find(bytes.substr(start, end - start + 1));
            if (word != breaker::WordPairModel::kNoWord && found.size() < 16) {
                found.push_back(word);
            }
        }
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto model = breaker::WordPairModel::fromContent(data, size, "fuzz.wp");
        const auto found =
            wordsIn(model, std::string_view(reinterpret_cast<const char*>(data), size));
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
