// Fuzz target for the word table as the breaker maps it. The input is read twice: as the words
// of a list (runs of capitals), whose table must then hold each of them (none too long); and as a
// table itself, its checksum made right so that its layout is what is tried: any such table is
// either refused with BreakError or taken, and then looking up any of the input's words reads only
// the table (AddressSanitizer watches) and ends. Anything else aborts.

#include "BreakError.h"
#include "ModelFormat.h"
#include "Require.h"
#include "WordSet.h"
#include "WordTableFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> wordsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] >= 'A' && data[i] <= 'Z') {
            word.push_back(static_cast<char>(data[i]));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto words = wordsOf(data, size);
    const auto listed = breaker::WordSet::fromWords(words);
    for (const auto& word : words) {
        fuzz::Require(listed.contains(word) == (word.size() <= langmodel::kLongestTableWord),
                      "a table holds every word it was made from, none too long");
    }
    std::vector<std::uint8_t> table(data, data + size);
    langmodel::WordTableHeader header{};
    if (table.size() >= sizeof header) {
        std::memcpy(&header, table.data(), sizeof header);
        header.checksum =
            langmodel::tablesChecksum(table.data() + sizeof header, table.size() - sizeof header);
        std::memcpy(table.data(), &header, sizeof header);
    }
    try {
        const auto taken = breaker::WordSet::fromBytes(std::move(table), "fuzz.wt");
        for (const auto& word : words) {
            static_cast<void>(taken.contains(word));
        }
    } catch (const breaker::BreakError&) {
        // refused: one line, as the breaker reports it
    }
    return 0;
}
