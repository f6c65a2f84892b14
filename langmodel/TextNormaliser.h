// Turns UTF-8 text into model symbols: letters in capitals (Ä, Ö, Ü and ß as AE, OE, UE and
// SS, other accented letters as their base letter), a run of white space as one word space,
// any other character (punctuation, digit) as one word space of its own.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace langmodel {

class TextNormaliser {
public:
    // Symbols of the text with word spaces (0 = space, 1..26 = A..Z).
    static std::vector<std::uint8_t> withSpaces(std::string_view utf8);
    // The same symbols without the spaces, numbered 0..25.
    static std::vector<std::uint8_t> lettersOnly(const std::vector<std::uint8_t>& spaced);
};

} // namespace langmodel
