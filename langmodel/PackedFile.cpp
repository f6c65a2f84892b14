#include "PackedFile.h"

#include <fstream>
#include <stdexcept>

namespace langmodel {

void writePackedFile(const std::filesystem::path& file, const void* header, std::size_t headerSize,
                     const std::vector<std::uint8_t>& packed) {
    std::ofstream out(file, std::ios::binary);
    out.write(static_cast<const char*>(header), static_cast<std::streamsize>(headerSize));
    out.write(reinterpret_cast<const char*>(packed.data()),
              static_cast<std::streamsize>(packed.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace langmodel
