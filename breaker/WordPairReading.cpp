#include "WordPairReading.h"

#include "WordPairFormat.h"

#include <algorithm>
#include <limits>
#include <string>

namespace breaker {
namespace {

// A reading of the letters up to some place: the word it ends in and its cost.
struct Reading {
    std::uint32_t word = WordPairModel::kNoWord;
    double bits = 0;
};

void keep(std::vector<Reading>& readings, const Reading& reading) {
    for (Reading& kept : readings) {
        if (kept.word == reading.word) {
            kept.bits = std::min(kept.bits, reading.bits);
            return;
        }
    }
    readings.push_back(reading);
}

void prune(std::vector<Reading>& readings) {
    if (readings.size() > WordPairReading::kKept) {
        std::nth_element(
            readings.begin(), readings.begin() + static_cast<long>(WordPairReading::kKept) - 1,
            readings.end(), [](const Reading& a, const Reading& b) { return a.bits < b.bits; });
        readings.resize(WordPairReading::kKept);
    }
}

} // namespace

double WordPairReading::bits(const WordPairModel& model, const std::vector<std::uint8_t>& letters,
                             Start start) {
    const std::size_t n = letters.size();
    std::vector<std::vector<Reading>> at(n + 1);
    at[0].push_back(
        {start == Start::Sentence ? WordPairModel::kStart : WordPairModel::kNoWord, 0.0});
    std::string word;
    for (std::size_t i = 0; i < n; ++i) {
        prune(at[i]);
        double cheapest = std::numeric_limits<double>::infinity();
        for (const Reading& reading : at[i]) {
            cheapest = std::min(cheapest, reading.bits);
        }
        keep(at[i + 1], {WordPairModel::kNoWord, cheapest + kUnknownLetterBits});
        word.clear();
        for (std::size_t end = i + 1; end <= std::min(n, i + langmodel::kLongestWord); ++end) {
            word.push_back(static_cast<char>('A' + letters[end - 1]));
            const std::uint32_t found = model.find(word);
            if (found == WordPairModel::kNoWord) {
                continue;
            }
            for (const Reading& reading : at[i]) {
                keep(at[end], {found, reading.bits + model.bits(reading.word, found)});
            }
        }
    }
    return std::min_element(at[n].begin(), at[n].end(),
                            [](const Reading& a, const Reading& b) { return a.bits < b.bits; })
        ->bits;
}

} // namespace breaker
