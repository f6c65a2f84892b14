#pragma once
// Bytes that are not valid UTF-8; offset() is the byte (from 0) where the fault begins.

#include "Error.h"

#include <cstddef>

namespace cipher {

class Utf8Error : public Error {
public:
    explicit Utf8Error(std::size_t offset)
        : Error("invalid UTF-8 at byte " + std::to_string(offset)), offset_(offset) {}
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

} // namespace cipher
