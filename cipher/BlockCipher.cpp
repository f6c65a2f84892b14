#include "BlockCipher.h"

#include "BlockLengthError.h"
#include "Error.h"

namespace cipher {

BlockEncryptor::BlockEncryptor(const Permutation& permutation, const Padding& padding)
    : permutation_(permutation), padding_(padding), generator_(padding.seed) {}

std::u32string BlockEncryptor::next(std::u32string_view block) {
    if (permutation_.blockSize() == 0 && !block.empty()) {
        throw Error("the grille has no hole, so it cannot write any text");
    }
    std::u32string square(permutation_.squareSize(), padding_.fill);
    if (padding_.isRandom) {
        for (char32_t& c : square) {
            c = static_cast<char32_t>(U'A' + generator_.below(26));
        }
    }
    permutation_.scatter<char32_t>(block, square);
    return square;
}

std::size_t blockCount(const Permutation& permutation, std::size_t textLength) {
    const std::size_t block = permutation.blockSize();
    if (block == 0) {
        return 0;
    }
    return (textLength + block - 1) / block;
}

std::u32string encrypt(const Permutation& permutation, std::u32string_view text,
                       const Padding& padding) {
    BlockEncryptor encryptor(permutation, padding);
    if (permutation.blockSize() == 0) {
        encryptor.next(text);
        return {};
    }
    const std::size_t block = permutation.blockSize();
    std::u32string result;
    result.reserve(blockCount(permutation, text.size()) * permutation.squareSize());
    for (std::size_t start = 0; start < text.size(); start += block) {
        result += encryptor.next(text.substr(start, block));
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
