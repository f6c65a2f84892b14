#pragma once
// A source of random draws: Unter(k) yields a whole number uniformly over 0 to k - 1, k >= 1.
// Randomize starts a sequence that differs from run to run.

#include <cstdint>

namespace grille {

class TZufall {
public:
    virtual ~TZufall() = default;
    virtual void Randomize() = 0;
    virtual std::int32_t Unter(std::int32_t k) = 0;
};

} // namespace grille
