#pragma once
// The letters-only form of a text, as classical ciphers are written: letters only, in capitals.
// A to Z stay (small letters raised); Ä, Ö, Ü become AE, OE, UE and ß (and capital ẞ) SS; the
// other accented Latin-1 letters lose their accent (É to E, Ç to C, Ñ to N, Æ to AE, Ø to O,
// Þ to TH). Everything else, spaces, digits, signs and other scripts, is dropped.

#include <string>
#include <string_view>

namespace cipher {

std::u32string foldToLetters(std::u32string_view text);

} // namespace cipher
