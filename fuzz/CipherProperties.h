#pragma once
// What the cipher library's results must look like, worked out from cell coordinates and the
// documented forms: a grille's holes and written forms, its permutation, an encryption.

#include "BlockCipher.h"
#include "Grille.h"
#include "Permutation.h"

#include <string_view>

namespace fuzz {

// Checks that grille is valid (one hole per orbit at most), that its counts agree with its
// holes and that its pattern and key describe it and parse back to it.
void CheckGrille(const cipher::Grille& grille);

// Checks that the permutation reads the holes of position 1, then of the grille turned once,
// twice and three times in its direction, each position row by row, an open centre only once.
void CheckPermutation(const cipher::Grille& grille, const cipher::Permutation& permutation);

// Encrypts text and checks that each block lands under the holes, that the other cells hold
// padding, and that decryption gives the text back followed by padding.
void CheckEncryption(const cipher::Permutation& permutation, std::u32string_view text,
                     const cipher::Padding& padding);

// Decrypts any ciphertext: a BlockLengthError exactly when its length is not a whole number of
// squares; with a complete grille, encrypting the result gives the ciphertext back.
void CheckDecryption(const cipher::Grille& grille, const cipher::Permutation& permutation,
                     std::u32string_view ciphertext);

} // namespace fuzz
