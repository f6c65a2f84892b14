#include "WordPairSplit.h"

#include "WordPairFormat.h"

#include <algorithm>
#include <limits>
#include <string>

namespace breaker {
namespace {

// A split of the letters up to some place: the two words it ends in and its cost.
struct Split {
    std::uint32_t before = WordPairModel::kNoWord;
    std::uint32_t word = WordPairModel::kNoWord;
    double bits = 0;
};

void keep(std::vector<Split>& splits, const Split& split) {
    for (Split& kept : splits) {
        if (kept.word == split.word && kept.before == split.before) {
            kept.bits = std::min(kept.bits, split.bits);
            return;
        }
    }
    splits.push_back(split);
}

void prune(std::vector<Split>& splits) {
    if (splits.size() > WordPairSplit::kKept) {
        std::nth_element(splits.begin(),
                         splits.begin() + static_cast<long>(WordPairSplit::kKept) - 1, splits.end(),
                         [](const Split& a, const Split& b) { return a.bits < b.bits; });
        splits.resize(WordPairSplit::kKept);
    }
}

} // namespace

double WordPairSplit::bits(const WordPairModel& model, const std::vector<std::uint8_t>& letters,
                           Start start) {
    const std::size_t n = letters.size();
    std::vector<std::vector<Split>> at(n + 1);
    at[0].push_back({WordPairModel::kNoWord,
                     start == Start::Sentence ? WordPairModel::kStart : WordPairModel::kNoWord,
                     0.0});
    std::string word;
    for (std::size_t i = 0; i < n; ++i) {
        prune(at[i]);
        double cheapest = std::numeric_limits<double>::infinity();
        for (const Split& split : at[i]) {
            cheapest = std::min(cheapest, split.bits);
        }
        keep(at[i + 1],
             {WordPairModel::kNoWord, WordPairModel::kNoWord, cheapest + kUnknownLetterBits});
        word.clear();
        for (std::size_t end = i + 1; end <= std::min(n, i + langmodel::kLongestWord); ++end) {
            word.push_back(static_cast<char>('A' + letters[end - 1]));
            const std::uint32_t found = model.find(word);
            if (found == WordPairModel::kNoWord) {
                continue;
            }
            for (const Split& split : at[i]) {
                keep(at[end],
                     {split.word, found, split.bits + model.bits(split.before, split.word, found)});
            }
        }
    }
    return std::min_element(at[n].begin(), at[n].end(),
                            [](const Split& a, const Split& b) { return a.bits < b.bits; })
        ->bits;
}

} // namespace breaker
