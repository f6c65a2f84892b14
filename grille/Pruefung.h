#pragma once
// Checked integer steps of the engine: overflow throws EIntOverflow, a value outside its
// range throws ERangeError.

#include <cstdint>

namespace grille {

// Matrix indices run from 1 to this side length.
inline constexpr std::int32_t Seite = 20;

void PruefeIndex(std::int32_t index);
std::int32_t Plus(std::int32_t a, std::int32_t b);
std::int32_t Minus(std::int32_t a, std::int32_t b);
std::int32_t Mal(std::int32_t a, std::int32_t b);
std::uint8_t AlsByte(std::int32_t wert);
std::uint8_t ByteplusEins(std::uint8_t wert);

} // namespace grille
