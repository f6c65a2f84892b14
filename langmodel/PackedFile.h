// Writes a file of the builder's: a header as it lies in memory, then packed contents. Throws
// std::runtime_error naming the file when it cannot be written whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace langmodel {

void writePackedFile(const std::filesystem::path& file, const void* header, std::size_t headerSize,
                     const std::vector<std::uint8_t>& packed);

} // namespace langmodel
