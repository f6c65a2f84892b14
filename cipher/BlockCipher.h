#pragma once
// Encryption and decryption of whole texts of code points. A text is cut into consecutive
// blocks of the permutation's block size; each block is written through the grille into a
// letter square of its own, and the squares, read row by row, follow each other. Cells that no
// character reaches (the end of the last block, and the cells an incomplete grille never
// uncovers) are filled from the padding. An empty text gives an empty ciphertext.

#include "Permutation.h"
#include "SplitMix64.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cipher {

// What fills the cells the text does not reach: a fixed character, or capital letters A to Z:
// one SplitMix64 below(26) draw from the seed for every cell of the squares in order, the
// text then written over them.
struct Padding {
    static Padding random(std::uint64_t seed) { return Padding{true, U'X', seed}; }
    static Padding character(char32_t fill) { return Padding{false, fill, 0}; }

    bool isRandom = true;
    char32_t fill = U'X';
    std::uint64_t seed = 0;
};

// Encrypts a text block by block, as encrypt() does it whole: the random padding draws go on
// from square to square, so the squares are the same however the text is cut.
class BlockEncryptor {
public:
    BlockEncryptor(const Permutation& permutation, const Padding& padding);

    // The square of the next block: blockSize() characters, fewer only for a text's last block.
    // Throws Error when the grille has no hole and block is not empty.
    std::u32string next(std::u32string_view block);

private:
    const Permutation& permutation_;
    Padding padding_;
    SplitMix64 generator_;
};

// Blocks a text of this length needs.
std::size_t blockCount(const Permutation& permutation, std::size_t textLength);

// Throws Error when the grille has no hole and the text is not empty.
std::u32string encrypt(const Permutation& permutation, std::u32string_view text,
                       const Padding& padding);

// The text of every block in full: padding at the end of the last block stays in. Throws
// BlockLengthError when the length is not a whole number of squares, Error when the grille has
// no hole and the ciphertext is not empty.
std::u32string decrypt(const Permutation& permutation, std::u32string_view ciphertext);

} // namespace cipher
