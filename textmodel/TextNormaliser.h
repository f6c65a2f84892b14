// Turns UTF-8 text into model symbols in the two forms a ciphertext takes. With word spaces,
// as the window and encrypt keep the text: one symbol per character, a letter as its cell
// letter (Ä as A), a run of white space as one word space, any other character (punctuation,
// digit) as one word space of its own. Letters only, as encrypt --letters writes it: each letter
// spelled (Ä as AE). Bytes that are not UTF-8 are read as decodeUtf8Lenient reads them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace langmodel {

class TextNormaliser {
public:
    // As a cell reads Ä (A), or as a text spelled in capitals writes it (AE).
    enum class Umlauts { InCells, Spelled };

    // Symbols of the text with word spaces (0 = space, 1..26 = A..Z).
    static std::vector<std::uint8_t> withSpaces(std::string_view utf8,
                                                Umlauts umlauts = Umlauts::InCells);
    // Symbols of the text's letters only (0..25 = A..Z).
    static std::vector<std::uint8_t> lettersOnly(std::string_view utf8);
};

} // namespace langmodel
