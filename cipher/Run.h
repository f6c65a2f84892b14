#pragma once
// One encryption or decryption as it was done: the permutation (grille and direction), the
// ciphertext as whole squares, how many characters of it in block order are the text (the rest
// padding), and which way it went. Each square, and the text characters in it, follow from these.

#include "Permutation.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace cipher {

struct Run {
    enum class Way { Encrypt, Decrypt };

    Permutation permutation;
    std::u32string ciphertext;
    std::size_t textLength = 0;
    Way way = Way::Encrypt;

    std::size_t squareCount() const;
    // The cells of square i (0-based), row by row.
    std::u32string_view square(std::size_t i) const;
    // The characters of text in square i's block, the first that many of its block.
    std::size_t filled(std::size_t i) const;
};

} // namespace cipher
