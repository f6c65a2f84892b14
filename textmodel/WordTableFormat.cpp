#include "WordTableFormat.h"

#include "ModelFormat.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace langmodel {

std::uint64_t wordHash(std::string_view word) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : word) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

std::vector<std::uint8_t> buildWordTable(const std::vector<std::string>& words) {
    std::vector<std::string> kept;
    kept.reserve(words.size());
    for (const auto& word : words) {
        if (!word.empty() && word.size() <= kLongestTableWord) {
            kept.push_back(word);
        }
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    std::size_t slots = 16;
    while (slots < 2 * kept.size()) {
        slots *= 2;
    }
    std::vector<std::uint32_t> table(slots, 0);
    std::vector<std::uint8_t> area;
    for (const auto& word : kept) {
        std::size_t slot = wordHash(word) & (slots - 1);
        while (table[slot] != 0) {
            slot = (slot + 1) & (slots - 1);
        }
        if (area.size() + 1 > UINT32_MAX - word.size()) {
            throw std::runtime_error("too many words for a word table");
        }
        table[slot] = static_cast<std::uint32_t>(area.size() + 1);
        area.push_back(static_cast<std::uint8_t>(word.size()));
        area.insert(area.end(), word.begin(), word.end());
    }
    WordTableHeader header{};
    std::memcpy(header.magic, kWordTableMagic, sizeof header.magic);
    header.slots = static_cast<std::uint32_t>(slots);
    header.words = static_cast<std::uint32_t>(kept.size());
    header.wordBytes = static_cast<std::uint32_t>(area.size());
    std::vector<std::uint8_t> file(sizeof header + slots * sizeof(std::uint32_t) + area.size());
    std::uint8_t* body = file.data() + sizeof header;
    std::memcpy(body, table.data(), slots * sizeof(std::uint32_t));
    if (!area.empty()) { // no words: no area to copy
        std::memcpy(body + slots * sizeof(std::uint32_t), area.data(), area.size());
    }
    header.checksum = tablesChecksum(body, file.size() - sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

} // namespace langmodel
