#include "WordPairCounter.h"

#include "ModelFormat.h"
#include "PackedFile.h"
#include "TextNormaliser.h"
#include "WordPairFormat.h"

#include <cstring>
#include <stdexcept>

namespace langmodel {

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
    bool linked = true; // not after a run of letters too long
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
            }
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

std::string WordPairCounter::text() const {
    std::string text = std::to_string(words_.size()) + ' ' + std::to_string(pairs_.size()) + '\n';
    for (std::size_t i = 0; i < words_.size(); ++i) {
        text += words_[i] + ' ' + std::to_string(counts_[i]) + '\n';
    }
    for (const auto& [pair, count] : pairs_) {
        text += std::to_string(pair.first) + ' ' + std::to_string(pair.second) + ' ' +
                std::to_string(count) + '\n';
    }
    return text;
}

void WordPairCounter::write(const std::filesystem::path& file) const {
    const std::string content = text();
    if (content.size() > kMaxWordPairText) {
        throw std::runtime_error("too many word pairs for " + file.string());
    }
    const std::vector<std::uint8_t> bytes(content.begin(), content.end());
    WordPairHeader header{};
    std::memcpy(header.magic, kWordPairMagic, sizeof header.magic);
    header.size = static_cast<std::uint32_t>(bytes.size());
    header.checksum = tablesChecksum(bytes.data(), bytes.size());
    const auto packed = packTables(bytes);
    writePackedFile(file, &header, sizeof header, packed);
}

} // namespace langmodel
