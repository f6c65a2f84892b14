#pragma once
// A key that cannot be read: wrong length, or a foreign character at position() (from 1; 0 when
// the length is at fault).

#include "Error.h"

namespace cipher {

class KeyError : public Error {
public:
    KeyError(std::size_t position, const std::string& what)
        : Error("key: " + what), position_(position) {}
    std::size_t position() const { return position_; }

private:
    std::size_t position_;
};

} // namespace cipher
