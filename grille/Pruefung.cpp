#include "Pruefung.h"

#include "EIntOverflow.h"
#include "ERangeError.h"

namespace grille {

void PruefeIndex(std::int32_t index) {
    if (index < 1 || index > Seite) {
        throw ERangeError();
    }
}

std::int32_t Plus(std::int32_t a, std::int32_t b) {
    std::int32_t summe = 0;
    if (__builtin_add_overflow(a, b, &summe)) {
        throw EIntOverflow();
    }
    return summe;
}

std::int32_t Minus(std::int32_t a, std::int32_t b) {
    std::int32_t differenz = 0;
    if (__builtin_sub_overflow(a, b, &differenz)) {
        throw EIntOverflow();
    }
    return differenz;
}

std::int32_t Mal(std::int32_t a, std::int32_t b) {
    std::int32_t produkt = 0;
    if (__builtin_mul_overflow(a, b, &produkt)) {
        throw EIntOverflow();
    }
    return produkt;
}

std::uint8_t AlsByte(std::int32_t wert) {
    if (wert < 0 || wert > 255) {
        throw ERangeError();
    }
    return static_cast<std::uint8_t>(wert);
}

std::uint8_t ByteplusEins(std::uint8_t wert) {
    if (wert == 255) {
        throw EIntOverflow();
    }
    return static_cast<std::uint8_t>(wert + 1);
}

} // namespace grille
