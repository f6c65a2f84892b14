#pragma once
// UTF-8. Strict decoding refuses overlong forms, surrogates, code points above U+10FFFF, stray
// continuation bytes and cut sequences; lenient decoding, for collected texts, replaces each.

#include <string>
#include <string_view>

namespace cipher {

// Throws Utf8Error with the offset of the first byte of the faulty sequence.
std::u32string decodeUtf8(std::string_view bytes);
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';
// Each faulty byte, with the continuation bytes that follow it, becomes kReplacementCharacter.
std::u32string decodeUtf8Lenient(std::string_view bytes);
// code points must be valid scalar values (as decodeUtf8 gives them).
std::string encodeUtf8(std::u32string_view codePoints);

} // namespace cipher
