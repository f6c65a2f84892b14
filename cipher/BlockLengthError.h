#pragma once
// A ciphertext whose length is not a whole number of letter squares.

#include "Error.h"

#include <cstddef>

namespace cipher {

class BlockLengthError : public Error {
public:
    BlockLengthError(std::size_t length, std::size_t blockSize)
        : Error("ciphertext has " + std::to_string(length) +
                " characters, not a whole number of blocks of " + std::to_string(blockSize)),
          blockSize_(blockSize) {}
    std::size_t blockSize() const { return blockSize_; }

private:
    std::size_t blockSize_;
};

} // namespace cipher
