#pragma once
// A grille side outside the supported range.

#include "Error.h"

namespace cipher {

class SideError : public Error {
public:
    explicit SideError(int side)
        : Error("grille side " + std::to_string(side) + " is outside 2 to 100"), side_(side) {}
    int side() const { return side_; }

private:
    int side_;
};

} // namespace cipher
