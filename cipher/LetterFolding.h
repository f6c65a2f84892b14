#pragma once
// The letters-only form of a text, as classical ciphers are written: each letter spelled in
// capitals as the letter table spells it (Ä as AE, ß as SS, É as E); everything else, spaces,
// digits, signs and other scripts, is dropped.

#include <string>
#include <string_view>

namespace cipher {

std::u32string foldToLetters(std::u32string_view text);

} // namespace cipher
