// The words of a word list, spelled as the judge spells them, looked up by any view of a text
// without copying it. The words lie in one open-addressed table (see WordTableFormat.h): built in
// memory from a list, or a table prepared at build time and mapped from its file as it lies, so
// that a break starts without reading some 350,000 words. A table is checked whole when it is
// taken; a lookup never reads outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace breaker {

class MappedFile;

class WordSet {
public:
    // No words.
    WordSet();
    ~WordSet();
    WordSet(WordSet&&) noexcept;
    WordSet& operator=(WordSet&&) noexcept;

    static WordSet fromWords(const std::vector<std::string>& words);
    // The table prepared in the file; throws BreakError, one line naming the file, when it
    // cannot be read, is no word table or is damaged.
    static WordSet open(const std::filesystem::path& file);
    // A table's bytes as a file holds them, checked as open checks a file; file names it.
    static WordSet fromBytes(std::vector<std::uint8_t> bytes, const std::filesystem::path& file);

    bool contains(std::string_view word) const;
    std::size_t size() const { return words_; }

private:
    // Takes the table in [data, data + size) after checking it whole.
    void take(const std::uint8_t* data, std::size_t size, const std::filesystem::path& file);

    std::vector<std::uint8_t> owned_;
    std::unique_ptr<MappedFile> mapped_;
    const std::uint8_t* slots_ = nullptr;
    const std::uint8_t* area_ = nullptr;
    std::size_t slotCount_ = 0;
    std::size_t areaSize_ = 0;
    std::size_t words_ = 0;
};

} // namespace breaker
