#include "BlockCipher.h"

#include "BlockLengthError.h"
#include "Error.h"
#include "SplitMix64.h"

namespace cipher {

std::size_t blockCount(const Permutation& permutation, std::size_t textLength) {
    const std::size_t block = permutation.blockSize();
    if (block == 0) {
        return 0;
    }
    return (textLength + block - 1) / block;
}

std::u32string encrypt(const Permutation& permutation, std::u32string_view text,
                       const Padding& padding) {
    const std::size_t block = permutation.blockSize();
    const std::size_t square = permutation.squareSize();
    const std::size_t blocks = blockCount(permutation, text.size());
    if (block == 0 && !text.empty()) {
        throw Error("the grille has no hole, so it cannot write any text");
    }
    std::u32string result(blocks * square, padding.fill);
    if (padding.isRandom) {
        SplitMix64 generator(padding.seed);
        for (char32_t& c : result) {
            c = static_cast<char32_t>(U'A' + generator.below(26));
        }
    }
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::u32string_view part = text.substr(b * block, block);
        permutation.scatter<char32_t>(part, std::span(result).subspan(b * square, square));
    }
    return result;
}

std::u32string decrypt(const Permutation& permutation, std::u32string_view ciphertext) {
    const std::size_t block = permutation.blockSize();
    const std::size_t square = permutation.squareSize();
    if (block == 0 && !ciphertext.empty()) {
        throw Error("the grille has no hole, so it cannot read any text");
    }
    if (ciphertext.size() % square != 0) {
        throw BlockLengthError(ciphertext.size(), square);
    }
    const std::size_t blocks = ciphertext.size() / square;
    std::u32string result(blocks * block, U'\0');
    for (std::size_t b = 0; b < blocks; ++b) {
        permutation.gather<char32_t>(ciphertext.substr(b * square, square),
                                     std::span(result).subspan(b * block, block));
    }
    return result;
}

} // namespace cipher
