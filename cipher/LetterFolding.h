#pragma once
// The letters-only form of a text, as classical ciphers are written: each letter spelled in
// capitals as the letter table spells it (Ä as AE, ß as SS, É as E); everything else, spaces,
// digits, signs and other scripts, is dropped.

#include <string>
#include <string_view>

namespace cipher {

std::u32string foldToLetters(std::u32string_view text);

// Whether c is one of the letters a letters-only text is made of, capitals A to Z: the only
// characters that can pad such a text.
bool isFoldedLetter(char32_t c);

} // namespace cipher
