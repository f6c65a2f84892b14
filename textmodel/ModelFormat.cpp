#include "ModelFormat.h"

#include <lzma.h>
#include <zlib.h>

#include <stdexcept>

namespace langmodel {

std::uint32_t tablesChecksum(const std::uint8_t* tables, std::size_t size) {
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), tables, size));
}

std::vector<std::uint8_t> packTables(const std::vector<std::uint8_t>& tables) {
    std::vector<std::uint8_t> packed(lzma_stream_buffer_bound(tables.size()));
    std::size_t used = 0;
    if (lzma_easy_buffer_encode(6, LZMA_CHECK_NONE, nullptr, tables.data(), tables.size(),
                                packed.data(), &used, packed.size()) != LZMA_OK) {
        throw std::runtime_error("cannot pack the model tables");
    }
    packed.resize(used);
    return packed;
}

bool unpackTables(const std::vector<std::uint8_t>& packed, std::uint8_t* tables, std::size_t size,
                  bool whole) {
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&stream, UINT64_MAX, 0) != LZMA_OK) {
        return false;
    }
    stream.next_in = packed.data();
    stream.avail_in = packed.size();
    stream.next_out = tables;
    stream.avail_out = size;
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK && stream.avail_out > 0) {
        result = lzma_code(&stream, LZMA_FINISH);
    }
    bool unpacked = stream.avail_out == 0 && (result == LZMA_OK || result == LZMA_STREAM_END);
    if (unpacked && whole && result != LZMA_STREAM_END) {
        // the stream must end with the tables: one byte more is a stream of another length
        std::uint8_t extra = 0;
        stream.next_out = &extra;
        stream.avail_out = 1;
        unpacked = lzma_code(&stream, LZMA_FINISH) == LZMA_STREAM_END && stream.avail_out == 1 &&
                   stream.avail_in == 0;
    } else if (unpacked && whole) {
        unpacked = stream.avail_in == 0;
    }
    lzma_end(&stream);
    return unpacked;
}

} // namespace langmodel
