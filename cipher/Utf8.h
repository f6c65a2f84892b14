#pragma once
// Strict UTF-8: overlong forms, surrogates, code points above U+10FFFF, stray continuation
// bytes and cut sequences are all refused.

#include <string>
#include <string_view>

namespace cipher {

// Throws Utf8Error with the offset of the first byte of the faulty sequence.
std::u32string decodeUtf8(std::string_view bytes);
// code points must be valid scalar values (as decodeUtf8 gives them).
std::string encodeUtf8(std::u32string_view codePoints);

} // namespace cipher
