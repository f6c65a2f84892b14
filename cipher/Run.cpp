#include "Run.h"

#include <algorithm>

namespace cipher {

std::size_t Run::squareCount() const {
    return ciphertext.size() / permutation.squareSize();
}

std::u32string_view Run::square(std::size_t i) const {
    const std::size_t size = permutation.squareSize();
    return std::u32string_view(ciphertext).substr(i * size, size);
}

std::size_t Run::filled(std::size_t i) const {
    const std::size_t start = i * permutation.blockSize();
    return textLength > start ? std::min(textLength - start, permutation.blockSize()) : 0;
}

} // namespace cipher
