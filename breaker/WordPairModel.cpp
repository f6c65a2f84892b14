#include "WordPairModel.h"

#include "BreakError.h"
#include "ModelFormat.h"
#include "WordPairFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

namespace breaker {
namespace {

std::string named(const std::filesystem::path& file) {
    return "the word-pair file " + file.string();
}

// Reads the packed file whole, refusing anything but a regular file of a sensible size.
std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error) {
        throw BreakError("cannot open " + named(file) + ": " + error.message());
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw BreakError(named(file) + " is not a regular file");
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > langmodel::kMaxWordPairText) {
        throw BreakError("cannot read " + named(file) + ": it is too large");
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()))) {
        throw BreakError("cannot read " + named(file));
    }
    return bytes;
}

std::string unpacked(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
    langmodel::WordPairHeader header{};
    if (bytes.size() < sizeof header) {
        throw BreakError(file.string() + " is not a Morvalit word-pair file");
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, langmodel::kWordPairMagic, sizeof header.magic) != 0 ||
        header.size > langmodel::kMaxWordPairText) {
        throw BreakError(file.string() + " is not a Morvalit word-pair file");
    }
    const std::vector<std::uint8_t> packed(bytes.begin() + sizeof header, bytes.end());
    std::string text(header.size, '\0');
    auto* into = reinterpret_cast<std::uint8_t*>(text.data());
    if (!langmodel::unpackTables(packed, into, text.size(), true) ||
        langmodel::tablesChecksum(into, text.size()) != header.checksum) {
        throw BreakError(named(file) + " is damaged");
    }
    return text;
}

// Reads the lines of the file's text in turn; any fault is a BreakError naming the file.
class Lines {
public:
    Lines(const std::string& text, const std::filesystem::path& file) : text_(text), file_(file) {}

    std::string_view word() {
        read_ = line_;
        const std::size_t end = text_.find_first_of(" \n", at_);
        if (end == std::string::npos || end == at_ || text_[end] != ' ') {
            fail();
        }
        const std::string_view word(text_.data() + at_, end - at_);
        at_ = end + 1;
        return word;
    }
    std::uint64_t number(char after) {
        read_ = line_;
        std::uint64_t value = 0;
        const char* first = text_.data() + at_;
        const char* last = text_.data() + text_.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc{} || end == last || *end != after) {
            fail();
        }
        at_ = static_cast<std::size_t>(end - text_.data()) + 1;
        line_ += after == '\n' ? 1 : 0;
        return value;
    }
    bool atEnd() const { return at_ == text_.size(); }
    // Refuses the line of the last word or number read.
    [[noreturn]] void fail() const {
        throw BreakError(named(file_) + " is damaged: line " + std::to_string(read_));
    }

private:
    const std::string& text_;
    const std::filesystem::path& file_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::size_t read_ = 1;
};

bool isWord(std::string_view word, bool first) {
    if (first) {
        return word == langmodel::kSentenceStart;
    }
    return !word.empty() && word.size() <= langmodel::kLongestWord &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

WordPairModel::WordPairModel(const std::filesystem::path& file) {
    try {
        parse(unpacked(readFile(file), file), file);
    } catch (const std::bad_alloc&) {
        throw BreakError("not enough memory to read " + named(file));
    }
}

void WordPairModel::parse(const std::string& text, const std::filesystem::path& file) {
    Lines lines(text, file);
    const std::uint64_t words = lines.number(' ');
    const std::uint64_t pairs = lines.number('\n');
    // a word's line takes at least 4 bytes ("A 1\n"), a pair's at least 6 ("0 1 1\n")
    if (words == 0 || words > text.size() / 4 || pairs > text.size() / 6) {
        lines.fail();
    }
    numbers_.reserve(words);
    std::vector<std::uint64_t> counts;
    std::uint64_t total = 0;
    for (std::uint64_t i = 0; i < words; ++i) {
        const std::string_view word = lines.word();
        const std::uint64_t count = lines.number('\n');
        if (!isWord(word, i == 0) || !numbers_.emplace(word, i).second) {
            lines.fail();
        }
        counts.push_back(count);
        total += i == 0 ? 0 : count;
    }
    followed_.assign(words, 0);
    firstPair_.assign(words + 1, 0);
    next_.reserve(pairs);
    pairCounts_.reserve(pairs);
    std::uint64_t last = 0;
    for (std::uint64_t i = 0; i < pairs; ++i) {
        const std::uint64_t first = lines.number(' ');
        const std::uint64_t next = lines.number(' ');
        const std::uint64_t count = lines.number('\n');
        const std::uint64_t key = first << 32 | next;
        if (first >= words || next == 0 || next >= words || count == 0 || (i > 0 && key <= last)) {
            lines.fail();
        }
        last = key;
        next_.push_back(static_cast<std::uint32_t>(next));
        pairCounts_.push_back(count);
        followed_[first] += count;
        ++firstPair_[first + 1];
    }
    for (std::uint64_t i = 0; i < words; ++i) {
        firstPair_[i + 1] += firstPair_[i];
    }
    if (!lines.atEnd()) {
        lines.word(); // the line after the last one said
        lines.fail();
    }
    if (total == 0) {
        lines.fail();
    }
    shares_.reserve(words);
    for (std::uint64_t i = 0; i < words; ++i) {
        // a word seen only in pairs that the file's counts leave out still has a share
        shares_.push_back((static_cast<double>(counts[i]) + 0.5) / static_cast<double>(total));
    }
}

WordPairModel WordPairModel::fromText(const std::string& text, const std::filesystem::path& file) {
    WordPairModel model;
    try {
        model.parse(text, file);
    } catch (const std::bad_alloc&) {
        throw BreakError("not enough memory to read " + named(file));
    }
    return model;
}

std::uint32_t WordPairModel::find(std::string_view word) const {
    const auto at = numbers_.find(word);
    return at == numbers_.end() || at->second == kStart ? kNoWord : at->second;
}

double WordPairModel::bits(std::uint32_t previous, std::uint32_t word) const {
    const double share = shares_[word];
    if (previous == kNoWord || followed_[previous] == 0) {
        return -std::log2(share);
    }
    const auto total = static_cast<double>(followed_[previous]);
    const auto first = next_.begin() + static_cast<std::ptrdiff_t>(firstPair_[previous]);
    const auto last = next_.begin() + static_cast<std::ptrdiff_t>(firstPair_[previous + 1]);
    const auto at = std::lower_bound(first, last, word);
    const double seen =
        at == last || *at != word
            ? 0.0
            : static_cast<double>(pairCounts_[static_cast<std::size_t>(at - next_.begin())]) -
                  kDiscount;
    const auto successors = static_cast<double>(last - first);
    const double p = seen / total + kDiscount * successors / total * share;
    return -std::log2(p);
}

} // namespace breaker
