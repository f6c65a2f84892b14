#include "ModelFormat.h"

#include <zlib.h>
#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace langmodel {
namespace {

// The highest level: the models are packed once, at build time, and unpack as fast at any level.
constexpr int kPackLevel = 19;

struct FreeDecoder {
    void operator()(ZSTD_DCtx* decoder) const { ZSTD_freeDCtx(decoder); }
};
struct FreeEncoder {
    void operator()(ZSTD_CCtx* encoder) const { ZSTD_freeCCtx(encoder); }
};

} // namespace

std::uint32_t tablesChecksum(const std::uint8_t* tables, std::size_t size) {
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), tables, size));
}

std::vector<std::uint8_t> packTables(const std::vector<std::uint8_t>& tables) {
    const std::unique_ptr<ZSTD_CCtx, FreeEncoder> encoder(ZSTD_createCCtx());
    std::vector<std::uint8_t> packed(ZSTD_compressBound(tables.size()));
    const bool set =
        encoder != nullptr &&
        !ZSTD_isError(ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_compressionLevel, kPackLevel)) &&
        !ZSTD_isError(ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_contentSizeFlag, 1)) &&
        !ZSTD_isError(ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_checksumFlag, 1));
    const std::size_t used = set ? ZSTD_compress2(encoder.get(), packed.data(), packed.size(),
                                                  tables.data(), tables.size())
                                 : 0;
    if (!set || ZSTD_isError(used)) {
        throw std::runtime_error("cannot pack the model tables");
    }
    packed.resize(used);
    return packed;
}

bool unpackTables(const std::vector<std::uint8_t>& packed, std::uint8_t* tables, std::size_t size,
                  bool whole) {
    if (whole) {
        // one frame that says its size and unpacks to exactly that, nothing after it
        const auto said = ZSTD_getFrameContentSize(packed.data(), packed.size());
        if (said != size ||
            ZSTD_findFrameCompressedSize(packed.data(), packed.size()) != packed.size()) {
            return false;
        }
        const std::size_t got = ZSTD_decompress(tables, size, packed.data(), packed.size());
        return !ZSTD_isError(got) && got == size;
    }
    const std::unique_ptr<ZSTD_DCtx, FreeDecoder> decoder(ZSTD_createDCtx());
    if (decoder == nullptr) {
        return false;
    }
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    ZSTD_outBuffer out{tables, size, 0};
    while (out.pos < out.size) {
        const std::size_t before = in.pos + out.pos;
        const std::size_t result = ZSTD_decompressStream(decoder.get(), &out, &in);
        if (ZSTD_isError(result) || (result == 0 && out.pos < out.size) ||
            in.pos + out.pos == before) {
            return false;
        }
    }
    return true;
}

} // namespace langmodel
