#pragma once
// Two holes in one orbit of the quarter turn: they would uncover the same cell twice.

#include "Cell.h"
#include "Error.h"

namespace cipher {

class OrbitError : public Error {
public:
    OrbitError(Cell first, Cell second)
        : Error("holes at " + first.describe() + " and " + second.describe() +
                " fall on the same cells under the quarter turn"),
          first_(first), second_(second) {}
    Cell first() const { return first_; }
    Cell second() const { return second_; }

private:
    Cell first_;
    Cell second_;
};

} // namespace cipher
