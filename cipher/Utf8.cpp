#include "Utf8.h"

#include "Utf8Error.h"

#include <cstdint>

namespace cipher {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the sequence at offset into codePoint and returns its length, or 0 when it is faulty.
std::size_t decodeOne(std::string_view bytes, std::size_t offset, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(bytes[offset]);
    std::size_t length = 0;
    char32_t least = 0; // the smallest code point that needs this length
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (bytes.size() - offset < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[offset + i]);
        if (!isContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Decodes all of bytes; a faulty sequence at an offset is handed to onFault, which returns
// where decoding goes on (or throws).
template <class OnFault> std::u32string decode(std::string_view bytes, OnFault onFault) {
    std::u32string result;
    result.reserve(bytes.size());
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        char32_t codePoint = 0;
        const std::size_t length = decodeOne(bytes, offset, codePoint);
        if (length == 0) {
            offset = onFault(offset, result);
            continue;
        }
        offset += length;
        result.push_back(codePoint);
    }
    return result;
}

} // namespace

std::u32string decodeUtf8(std::string_view bytes) {
    return decode(
        bytes, [](std::size_t offset, std::u32string&) -> std::size_t { throw Utf8Error(offset); });
}

std::u32string decodeUtf8Lenient(std::string_view bytes) {
    return decode(bytes, [bytes](std::size_t offset, std::u32string& result) {
        result.push_back(kReplacementCharacter);
        // the faulty byte and the continuation bytes that follow it
        for (++offset;
             offset < bytes.size() && isContinuation(static_cast<unsigned char>(bytes[offset]));
             ++offset) {
        }
        return offset;
    });
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string result;
    result.reserve(codePoints.size());
    for (const char32_t c : codePoints) {
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else if (c < 0x800) {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            result += static_cast<char>(0xE0 | (c >> 12));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (c >> 18));
            result += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

} // namespace cipher
