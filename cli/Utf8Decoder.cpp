#include "Utf8Decoder.h"

#include "Utf8.h"
#include "Utf8Error.h"

namespace cli {

namespace {

// How many bytes a sequence with this first byte has; 1 for a byte no sequence starts with,
// which the decoder then refuses.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// Where the sequence cut off by the end of bytes begins; bytes.size() when none is cut.
std::size_t completeEnd(std::string_view bytes) {
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) != 0x80) {
            return sequenceLength(byte) > back ? bytes.size() - back : bytes.size();
        }
    }
    return bytes.size();
}

} // namespace

std::u32string Utf8Decoder::decode(std::string_view chunk) {
    pending_ += chunk;
    const std::size_t end = completeEnd(pending_);
    std::u32string text;
    try {
        text = cipher::decodeUtf8(std::string_view(pending_).substr(0, end));
    } catch (const cipher::Utf8Error& error) {
        throw cipher::Utf8Error(consumed_ + error.offset());
    }
    consumed_ += end;
    pending_.erase(0, end);
    return text;
}

void Utf8Decoder::finish() {
    if (!pending_.empty()) {
        throw cipher::Utf8Error(consumed_);
    }
}

} // namespace cli
