#include "WordPairModel.h"

#include "BreakError.h"
#include "ModelFormat.h"
#include "WordPairFormat.h"
#include "WordTableFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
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
    if (error || size > langmodel::kMaxWordPairBytes) {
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

// The header's content size, or a refusal of a file that is none of ours.
langmodel::WordPairHeader headerOf(const std::vector<std::uint8_t>& bytes,
                                   const std::filesystem::path& file) {
    langmodel::WordPairHeader header{};
    if (bytes.size() < sizeof header) {
        throw BreakError(file.string() + " is not a Morvalit word-pair file");
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, langmodel::kWordPairMagic, sizeof header.magic) != 0 ||
        header.size > langmodel::kMaxWordPairBytes) {
        throw BreakError(file.string() + " is not a Morvalit word-pair file");
    }
    return header;
}

[[noreturn]] void damaged(const std::filesystem::path& file, const std::string& what) {
    throw BreakError(named(file) + " is damaged: " + what);
}

// A grouped column of the file: groups + 1 offsets into its entries, each group's entries naming
// words (1 to words - 1) in rising order, each with a count above zero.
struct GroupedColumn {
    const std::uint32_t* first;
    const std::uint32_t* words;
    const std::uint32_t* counts;
    std::uint32_t groups;
    std::uint32_t entries;
};

// What a fault in a grouped column is called: an entry by its number, or the offsets.
struct ColumnNames {
    const char* entry;
    const char* mismatch;
};

// Checks a grouped column, telling groupSum(group, its counts' sum) group after group.
template <typename GroupSum>
void checkGroups(const GroupedColumn& column, std::uint32_t words,
                 const std::filesystem::path& file, const ColumnNames& names, GroupSum groupSum) {
    const std::uint32_t* first = column.first;
    if (first[0] != 0 || first[column.groups] != column.entries) {
        damaged(file, names.mismatch);
    }
    for (std::uint32_t g = 0; g < column.groups; ++g) {
        if (first[g + 1] < first[g] || first[g + 1] > column.entries) {
            damaged(file, names.mismatch);
        }
        std::uint64_t sum = 0;
        for (std::uint32_t e = first[g]; e < first[g + 1]; ++e) {
            const std::uint32_t word = column.words[e];
            const std::uint32_t count = column.counts[e];
            if (word == 0 || word >= words || count == 0 ||
                (e > first[g] && word <= column.words[e - 1])) {
                damaged(file, std::string(names.entry) + " " + std::to_string(e));
            }
            sum += count;
        }
        groupSum(g, sum);
    }
}

} // namespace

WordPairModel::WordPairModel(const std::filesystem::path& file) {
    try {
        const std::vector<std::uint8_t> bytes = readFile(file);
        const langmodel::WordPairHeader header = headerOf(bytes, file);
        const std::vector<std::uint8_t> packed(bytes.begin() + sizeof header, bytes.end());
        size_ = header.size;
        storage_.resize((size_ + 3) / 4);
        auto* into = reinterpret_cast<std::uint8_t*>(storage_.data());
        if (!langmodel::unpackTables(packed, into, size_, true) ||
            langmodel::tablesChecksum(into, size_) != header.checksum) {
            throw BreakError(named(file) + " is damaged");
        }
        take(file);
    } catch (const std::bad_alloc&) {
        throw BreakError("not enough memory to read " + named(file));
    }
}

WordPairModel WordPairModel::fromContent(const std::uint8_t* content, std::size_t size,
                                         const std::filesystem::path& file) {
    WordPairModel model;
    try {
        model.size_ = size;
        model.storage_.resize((size + 3) / 4);
        if (size > 0) {
            std::memcpy(model.storage_.data(), content, size);
        }
        model.take(file);
    } catch (const std::bad_alloc&) {
        throw BreakError("not enough memory to read " + named(file));
    }
    return model;
}

void WordPairModel::take(const std::filesystem::path& file) {
    if (size_ < sizeof counts_) {
        damaged(file, "its sizes do not match");
    }
    std::memcpy(&counts_, storage_.data(), sizeof counts_);
    if (langmodel::wordPairBytes(counts_) != size_) {
        damaged(file, "its sizes do not match");
    }
    wordEnds_ = sizeof counts_ / 4;
    wordCounts_ = wordEnds_ + counts_.words;
    firstPairs_ = wordCounts_ + counts_.words;
    nextWords_ = firstPairs_ + counts_.words + 1;
    pairCounts_ = nextWords_ + counts_.pairs;
    firstTriples_ = pairCounts_ + counts_.pairs;
    thirdWords_ = firstTriples_ + counts_.pairs + 1;
    tripleCounts_ = thirdWords_ + counts_.triples;
    slots_ = tripleCounts_ + counts_.triples;
    checkWords(file);
    checkPairs(file);
    checkTriples(file);
    checkSlots(file);
}

const char* WordPairModel::letters() const {
    return reinterpret_cast<const char*>(numbers(slots_ + counts_.hashSlots));
}

std::string_view WordPairModel::word(std::uint32_t number) const {
    const std::uint32_t start = number == 0 ? 0 : numbers(wordEnds_)[number - 1];
    return {letters() + start, numbers(wordEnds_)[number] - start};
}

void WordPairModel::checkWords(const std::filesystem::path& file) {
    if (counts_.words == 0) {
        damaged(file, "it holds no word");
    }
    std::uint64_t total = 0;
    std::uint32_t start = 0;
    for (std::uint32_t i = 0; i < counts_.words; ++i) {
        const std::uint32_t end = numbers(wordEnds_)[i];
        if (end < start || end > counts_.letters || end - start > langmodel::kLongestWord) {
            damaged(file, "word " + std::to_string(i));
        }
        const std::string_view text(letters() + start, end - start);
        const bool sound =
            i == 0 ? text == langmodel::kSentenceStart
                   : !text.empty() && std::all_of(text.begin(), text.end(),
                                                  [](char c) { return c >= 'A' && c <= 'Z'; });
        if (!sound) {
            damaged(file, "word " + std::to_string(i));
        }
        total += i == 0 ? 0 : numbers(wordCounts_)[i];
        start = end;
    }
    if (start != counts_.letters) {
        damaged(file, "its sizes do not match");
    }
    if (total == 0) {
        damaged(file, "no word is counted");
    }
    shares_.reserve(counts_.words);
    for (std::uint32_t i = 0; i < counts_.words; ++i) {
        // a word seen only in pairs that the file's counts leave out still has a share
        shares_.push_back((static_cast<double>(numbers(wordCounts_)[i]) + 0.5) /
                          static_cast<double>(total));
    }
}

void WordPairModel::checkPairs(const std::filesystem::path& file) {
    followed_.assign(counts_.words, 0);
    checkGroups({numbers(firstPairs_), numbers(nextWords_), numbers(pairCounts_), counts_.words,
                 counts_.pairs},
                counts_.words, file, {"pair", "its pairs do not match its words"},
                [&](std::uint32_t word, std::uint64_t pairs) { followed_[word] = pairs; });
}

// A triple's pair count bounds its own: the pair's count less the triples' is what backs off.
void WordPairModel::checkTriples(const std::filesystem::path& file) const {
    const std::uint32_t* first = numbers(firstTriples_);
    checkGroups(
        {first, numbers(thirdWords_), numbers(tripleCounts_), counts_.pairs, counts_.triples},
        counts_.words, file, {"triple", "its triples do not match its pairs"},
        [&](std::uint32_t pair, std::uint64_t triples) {
            if (triples > numbers(pairCounts_)[pair]) {
                damaged(file, "triple " + std::to_string(first[pair]));
            }
        });
}

// Every word is found at its own number and no slot holds more: the table is the words'.
void WordPairModel::checkSlots(const std::filesystem::path& file) const {
    if (!std::has_single_bit(counts_.hashSlots) || counts_.hashSlots <= counts_.words) {
        damaged(file, "its word table does not match its words");
    }
    std::uint32_t taken = 0;
    for (std::uint32_t i = 0; i < counts_.hashSlots; ++i) {
        const std::uint32_t number = numbers(slots_)[i];
        if (number != langmodel::kEmptySlot) {
            if (number >= counts_.words) {
                damaged(file, "its word table does not match its words");
            }
            ++taken;
        }
    }
    if (taken != counts_.words) {
        damaged(file, "its word table does not match its words");
    }
    for (std::uint32_t i = 0; i < counts_.words; ++i) {
        if (lookUp(word(i)) != i) {
            damaged(file, "word " + std::to_string(i) + " is not found");
        }
    }
}

std::uint32_t WordPairModel::lookUp(std::string_view text) const {
    const std::uint32_t mask = counts_.hashSlots - 1;
    for (auto at = static_cast<std::uint32_t>(langmodel::wordHash(text) & mask);;
         at = (at + 1) & mask) {
        const std::uint32_t number = numbers(slots_)[at];
        if (number == langmodel::kEmptySlot || word(number) == text) {
            return number;
        }
    }
}

std::uint32_t WordPairModel::find(std::string_view text) const {
    if (text.empty() || text.size() > langmodel::kLongestWord) {
        return kNoWord;
    }
    const std::uint32_t number = lookUp(text);
    return number == langmodel::kEmptySlot || number == kStart ? kNoWord : number;
}

double WordPairModel::pairProbability(std::uint32_t previous, std::uint32_t word) const {
    const double share = shares_[word];
    if (previous == kNoWord || followed_[previous] == 0) {
        return share;
    }
    const auto total = static_cast<double>(followed_[previous]);
    const std::uint32_t* next = numbers(nextWords_);
    const std::uint32_t* first = next + numbers(firstPairs_)[previous];
    const std::uint32_t* last = next + numbers(firstPairs_)[previous + 1];
    const std::uint32_t* at = std::lower_bound(first, last, word);
    const double seen = at == last || *at != word
                            ? 0.0
                            : static_cast<double>(numbers(pairCounts_)[at - next]) - kDiscount;
    const auto successors = static_cast<double>(last - first);
    return seen / total + kDiscount * successors / total * share;
}

double WordPairModel::bits(std::uint32_t previous, std::uint32_t word) const {
    return -std::log2(pairProbability(previous, word));
}

std::uint32_t WordPairModel::pairIndex(std::uint32_t first, std::uint32_t next) const {
    const std::uint32_t* nexts = numbers(nextWords_);
    const std::uint32_t* from = nexts + numbers(firstPairs_)[first];
    const std::uint32_t* to = nexts + numbers(firstPairs_)[first + 1];
    const std::uint32_t* at = std::lower_bound(from, to, next);
    return at == to || *at != next ? counts_.pairs : static_cast<std::uint32_t>(at - nexts);
}

double WordPairModel::bits(std::uint32_t before, std::uint32_t previous, std::uint32_t word) const {
    const double lower = pairProbability(previous, word);
    if (before == kNoWord || previous == kNoWord) {
        return -std::log2(lower);
    }
    const std::uint32_t pair = pairIndex(before, previous);
    if (pair == counts_.pairs) {
        return -std::log2(lower);
    }
    // the pair's count is the triples' whole, those left out as rare backing off with the rest
    const auto total = static_cast<double>(numbers(pairCounts_)[pair]);
    const std::uint32_t* thirds = numbers(thirdWords_);
    const std::uint32_t* first = thirds + numbers(firstTriples_)[pair];
    const std::uint32_t* last = thirds + numbers(firstTriples_)[pair + 1];
    double kept = 0;
    double seen = 0;
    for (const std::uint32_t* at = first; at != last; ++at) {
        const double count = static_cast<double>(numbers(tripleCounts_)[at - thirds]) - kDiscount;
        kept += count;
        seen = *at == word ? count : seen;
    }
    return -std::log2(seen / total + (1.0 - kept / total) * lower);
}

} // namespace breaker
