#pragma once
// One letter cell: a string of at most two characters in three bytes (length, letter, the
// digit of the pass that placed the letter). A letter "*" marks a cell without a letter.

#include <cstdint>

namespace grille {

struct BriefZelle {
    std::uint8_t Laenge = 0;
    std::uint8_t Buchstabe = 0;
    std::uint8_t Ziffer = 0;

    friend bool operator==(const BriefZelle&, const BriefZelle&) = default;
};

static_assert(sizeof(BriefZelle) == 3);

} // namespace grille
