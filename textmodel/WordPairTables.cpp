#include "WordPairTables.h"

#include "ModelFormat.h"
#include "WordTableFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace langmodel {
namespace {

void append(std::vector<std::uint8_t>& bytes, const void* data, std::size_t size) {
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size);
}

void append(std::vector<std::uint8_t>& bytes, const std::vector<std::uint32_t>& numbers) {
    append(bytes, numbers.data(), numbers.size() * sizeof(std::uint32_t));
}

std::vector<std::uint32_t> slotsOf(const std::vector<std::string>& words) {
    std::vector<std::uint32_t> slots(std::bit_ceil(2 * words.size() + 1), kEmptySlot);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::size_t at = wordHash(words[i]) & mask;
        while (slots[at] != kEmptySlot) {
            at = (at + 1) & mask;
        }
        slots[at] = static_cast<std::uint32_t>(i);
    }
    return slots;
}

// Items grouped by a number below groups, as the file holds them: where each group's items
// start (groups + 1 numbers), then each item's value and count.
struct Columns {
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> values;
    std::vector<std::uint32_t> counts;
};

template <typename Item, typename GroupOf, typename ValueOf>
Columns columnsOf(const std::vector<Item>& items, std::size_t groups, GroupOf groupOf,
                  ValueOf valueOf) {
    Columns columns{std::vector<std::uint32_t>(groups + 1, 0), {}, {}};
    for (const Item& item : items) {
        if (groups > 0) {
            ++columns.starts[std::min<std::size_t>(groupOf(item), groups - 1) + 1];
        }
        columns.values.push_back(valueOf(item));
        columns.counts.push_back(item.count);
    }
    std::partial_sum(columns.starts.begin(), columns.starts.end(), columns.starts.begin());
    return columns;
}

} // namespace

std::vector<std::uint8_t> WordPairTables::content() const {
    std::size_t letters = 0;
    for (const std::string& word : words) {
        letters += word.size();
    }
    const std::vector<std::uint32_t> slots = slotsOf(words);
    if (words.size() > UINT32_MAX / 4 || pairs.size() > UINT32_MAX / 4 ||
        triples.size() > UINT32_MAX || letters > UINT32_MAX) {
        throw std::length_error("too many words or word pairs");
    }
    const WordPairCounts sizes{
        static_cast<std::uint32_t>(words.size()), static_cast<std::uint32_t>(pairs.size()),
        static_cast<std::uint32_t>(triples.size()), static_cast<std::uint32_t>(slots.size()),
        static_cast<std::uint32_t>(letters)};
    if (wordPairBytes(sizes) > kMaxWordPairBytes) {
        throw std::length_error("too many words or word pairs");
    }
    std::vector<std::uint32_t> ends;
    std::uint32_t end = 0;
    for (const std::string& word : words) {
        ends.push_back(end += static_cast<std::uint32_t>(word.size()));
    }
    const Columns pairColumns = columnsOf(
        pairs, words.size(), [](const Pair& pair) { return pair.first; },
        [](const Pair& pair) { return pair.next; });
    const Columns tripleColumns = columnsOf(
        triples, pairs.size(), [](const Triple& triple) { return triple.pair; },
        [](const Triple& triple) { return triple.third; });

    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(wordPairBytes(sizes)));
    append(bytes, &sizes, sizeof sizes);
    append(bytes, ends);
    std::vector<std::uint32_t> wordCounts(counts);
    wordCounts.resize(words.size(), 0);
    append(bytes, wordCounts);
    for (const Columns* columns : {&pairColumns, &tripleColumns}) {
        append(bytes, columns->starts);
        append(bytes, columns->values);
        append(bytes, columns->counts);
    }
    append(bytes, slots);
    for (const std::string& word : words) {
        append(bytes, word.data(), word.size());
    }
    return bytes;
}

WordPairHeader WordPairTables::headerOf(const std::vector<std::uint8_t>& content) {
    WordPairHeader header{};
    std::memcpy(header.magic, kWordPairMagic, sizeof header.magic);
    header.size = static_cast<std::uint32_t>(content.size());
    header.checksum = tablesChecksum(content.data(), content.size());
    return header;
}

std::vector<std::uint8_t> WordPairTables::file() const {
    const std::vector<std::uint8_t> bytes = content();
    const WordPairHeader header = headerOf(bytes);
    std::vector<std::uint8_t> file(sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    const auto packed = packTables(bytes);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

} // namespace langmodel
