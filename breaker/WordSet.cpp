#include "WordSet.h"

#include "BreakError.h"
#include "MappedFile.h"
#include "ModelFormat.h"
#include "WordTableFormat.h"

#include <cstring>

namespace breaker {
namespace {

// No word table of a language is larger.
constexpr std::size_t kLargestTable = std::size_t{256} << 20;

std::string named(const std::filesystem::path& file) {
    return "the word table " + file.string();
}

std::uint32_t slotAt(const std::uint8_t* slots, std::size_t slot) {
    std::uint32_t value = 0;
    std::memcpy(&value, slots + slot * sizeof value, sizeof value);
    return value;
}

} // namespace

WordSet::WordSet() = default;
WordSet::~WordSet() = default;
WordSet::WordSet(WordSet&&) noexcept = default;
WordSet& WordSet::operator=(WordSet&&) noexcept = default;

WordSet WordSet::fromWords(const std::vector<std::string>& words) {
    return fromBytes(langmodel::buildWordTable(words), "(in memory)");
}

WordSet WordSet::open(const std::filesystem::path& file) {
    WordSet set;
    set.mapped_ = std::make_unique<MappedFile>(file, named(file), kLargestTable);
    set.take(set.mapped_->data(), set.mapped_->size(), file);
    return set;
}

WordSet WordSet::fromBytes(std::vector<std::uint8_t> bytes, const std::filesystem::path& file) {
    WordSet set;
    set.owned_ = std::move(bytes);
    set.take(set.owned_.data(), set.owned_.size(), file);
    return set;
}

void WordSet::take(const std::uint8_t* data, std::size_t size, const std::filesystem::path& file) {
    langmodel::WordTableHeader header{};
    if (size < sizeof header) {
        throw BreakError(file.string() + " is not a Morvalit word table");
    }
    std::memcpy(&header, data, sizeof header);
    if (std::memcmp(header.magic, langmodel::kWordTableMagic, sizeof header.magic) != 0) {
        throw BreakError(file.string() + " is not a Morvalit word table");
    }
    const std::size_t slots = header.slots;
    const bool powerOfTwo = slots != 0 && (slots & (slots - 1)) == 0;
    const std::size_t body = size - sizeof header;
    if (!powerOfTwo || header.words >= slots ||
        body != slots * sizeof(std::uint32_t) + std::size_t{header.wordBytes}) {
        throw BreakError(named(file) + " is damaged: its parts do not add up to its size");
    }
    if (langmodel::tablesChecksum(data + sizeof header, body) != header.checksum) {
        throw BreakError(named(file) + " is damaged: its checksum does not match");
    }
    slots_ = data + sizeof header;
    area_ = slots_ + slots * sizeof(std::uint32_t);
    slotCount_ = slots;
    areaSize_ = header.wordBytes;
    words_ = header.words;
}

bool WordSet::contains(std::string_view word) const {
    if (slotCount_ == 0) {
        return false;
    }
    const std::size_t mask = slotCount_ - 1;
    std::size_t slot = langmodel::wordHash(word) & mask;
    // at most every slot once: a table whose slots are all taken still ends
    for (std::size_t probe = 0; probe < slotCount_; ++probe, slot = (slot + 1) & mask) {
        const std::uint32_t entry = slotAt(slots_, slot);
        if (entry == 0) {
            return false;
        }
        const std::size_t at = entry - 1;
        if (at >= areaSize_) {
            continue;
        }
        const std::size_t length = area_[at];
        if (length == word.size() && length != 0 && at + 1 + length <= areaSize_ &&
            std::memcmp(area_ + at + 1, word.data(), length) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace breaker
