#include "ModelFormat.h"

#include <zlib.h>

namespace langmodel {

std::uint32_t tablesChecksum(const std::uint8_t* tables, std::size_t size) {
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), tables, size));
}

} // namespace langmodel
