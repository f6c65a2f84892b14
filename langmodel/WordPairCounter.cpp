#include "WordPairCounter.h"

#include "ModelFormat.h"
#include "PackedFile.h"
#include "TextNormaliser.h"
#include "WordPairFormat.h"

#include <algorithm>
#include <stdexcept>

namespace langmodel {
namespace {

// The file counts to 2^32 - 1; a count beyond says no more than that.
std::uint32_t clamped(std::uint64_t count) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX));
}

} // namespace

WordPairCounter::WordPairCounter() {
    number(kSentenceStart);
}

std::uint32_t WordPairCounter::number(const std::string& word) {
    const auto [at, added] = numbers_.try_emplace(word, static_cast<std::uint32_t>(words_.size()));
    if (added) {
        words_.push_back(word);
        counts_.push_back(0);
    }
    return at->second;
}

void WordPairCounter::add(std::string_view utf8) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= utf8.size(); ++i) {
        if (i == utf8.size() || utf8[i] == '.' || utf8[i] == '!' || utf8[i] == '?') {
            addSentence(utf8.substr(start, i - start));
            start = i + 1;
        }
    }
}

void WordPairCounter::addSentence(std::string_view utf8) {
    const auto symbols = TextNormaliser::withSpaces(utf8, TextNormaliser::Umlauts::Spelled);
    std::uint32_t previous = 0;
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::uint32_t before = kNone; // the word before previous, in a chain of pairs
    bool linked = true;           // not after a run of letters too long
    bool started = false;
    std::string word;
    auto endWord = [&] {
        if (word.size() > kLongestWord) {
            linked = false;
        } else if (!word.empty()) {
            const std::uint32_t next = number(word);
            if (!started) {
                ++counts_[0];
                started = true;
            }
            ++counts_[next];
            if (linked) {
                ++pairs_[{previous, next}];
                if (before != kNone) {
                    ++triples_[{before, previous, next}];
                }
            }
            before = linked ? previous : kNone;
            previous = next;
            linked = true;
        }
        word.clear();
    };
    for (const std::uint8_t symbol : symbols) {
        if (symbol == kSpace) {
            endWord();
        } else {
            word.push_back(static_cast<char>('A' + symbol - 1));
        }
    }
    endWord();
}

WordPairTables WordPairCounter::tables() const {
    WordPairTables tables;
    tables.words = words_;
    for (const std::uint64_t count : counts_) {
        tables.counts.push_back(clamped(count));
    }
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> pairIndex;
    for (const auto& [pair, count] : pairs_) {
        pairIndex.emplace(pair, static_cast<std::uint32_t>(tables.pairs.size()));
        tables.pairs.push_back({pair.first, pair.second, clamped(count)});
    }
    for (const auto& [triple, count] : triples_) {
        if (count >= kLeastTripleCount) {
            tables.triples.push_back(
                {pairIndex.at({triple[0], triple[1]}), triple[2], clamped(count)});
        }
    }
    return tables;
}

void WordPairCounter::write(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> content;
    try {
        content = tables().content();
    } catch (const std::length_error&) {
        throw std::runtime_error("too many word pairs for " + file.string());
    }
    const WordPairHeader header = WordPairTables::headerOf(content);
    writePackedFile(file, &header, sizeof header, packTables(content));
}

} // namespace langmodel
