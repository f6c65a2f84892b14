// A language-model file opened and checked: a regular file no larger than a model can be, with
// the header of a model of the kind asked for. Its tables are unpacked on demand, whole (and
// then checked against the header's checksum) or only their first bytes. Every refusal is a
// BreakError of one line naming the file.
#pragma once

#include "TableBuffer.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace breaker {

class ModelFile {
public:
    ModelFile(const std::filesystem::path& file, bool withSpaces);

    int symbols() const { return symbols_; }
    // All tables of orders 1 to 5, one after the other.
    TableBuffer tables() const;
    // The first size bytes of the tables, e.g. the costs of order 1 alone.
    std::vector<std::uint8_t> firstTables(std::size_t size) const;

private:
    std::filesystem::path file_;
    std::vector<std::uint8_t> packed_;
    std::uint32_t checksum_ = 0;
    int symbols_ = 0;
};

} // namespace breaker
