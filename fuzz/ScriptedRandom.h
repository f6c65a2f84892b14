#pragma once
// A grille::TZufall that answers from fuzz input: each script byte gives one draw, most of them
// in range, some deliberately outside 0 to k - 1. Once the script is used up it answers in range
// from a generator seeded by the caller, so that every draw loop ends.

#include "ZufallsGenerator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

class ScriptedRandom : public grille::TZufall {
public:
    ScriptedRandom(std::vector<std::uint8_t> script, std::uint64_t seed);

    // The script is the whole randomness: seeding changes nothing.
    void Randomize() override {}
    // Aborts when k < 1: the engine must never ask for that.
    std::int32_t Unter(std::int32_t k) override;

    // Whether any answer so far lay outside 0 to k - 1.
    bool GaveOutOfRange() const { return gaveOutOfRange; }

private:
    std::int32_t OutOfRange(std::uint8_t which, std::int32_t k);

    std::vector<std::uint8_t> script;
    std::size_t next = 0;
    grille::TZufallsGenerator fallback;
    bool gaveOutOfRange = false;
};

} // namespace fuzz
