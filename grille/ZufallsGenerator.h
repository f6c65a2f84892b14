#pragma once
// The program's pseudo-random generator: a Mersenne twister with unbiased draws, seeded by its
// owner (from the clock, once per run).

#include "Zufall.h"

#include <cstdint>
#include <random>

namespace grille {

class TZufallsGenerator : public TZufall {
public:
    explicit TZufallsGenerator(std::uint64_t saat = 0);

    void Saeen(std::uint64_t saat);
    // Seeds from the clock, so that runs started at different moments draw differently.
    void Randomize() override;
    // Throws ERangeError for k < 1.
    std::int32_t Unter(std::int32_t k) override;

private:
    std::mt19937_64 Motor;
};

} // namespace grille
