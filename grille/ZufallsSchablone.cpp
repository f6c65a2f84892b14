#include "ZufallsSchablone.h"

#include "ERangeError.h"

namespace grille {

namespace {

constexpr std::int32_t GroessteLaenge = 400;

// The largest whole number whose square does not exceed wert.
std::int32_t Wurzel(std::int32_t wert) {
    std::int32_t wurzel = 0;
    while (Mal(Plus(wurzel, 1), Plus(wurzel, 1)) <= wert) {
        wurzel = Plus(wurzel, 1);
    }
    return wurzel;
}

std::int32_t Ziehe(TZufall& zufall, std::int32_t k) {
    const std::int32_t wert = zufall.Unter(k);
    if (wert < 0 || wert >= k) {
        throw ERangeError();
    }
    return wert;
}

} // namespace

void ErzeugeZufallsSchablone(TSchablone& schablone, std::int32_t& groesse, std::int32_t laenge,
                             TZufall& zufall) {
    if (laenge < 0 || laenge > GroessteLaenge) {
        throw ERangeError();
    }
    schablone.Fuelle(1);
    TSchablone marker = schablone;

    std::int32_t n = Wurzel(laenge);
    if (Mal(n, n) < laenge) {
        n = Plus(n, 1);
    }
    if (n % 2 != 0) {
        n = Plus(n, 1);
    }
    groesse = n;
    const std::int32_t d = n / 2;
    std::int32_t h = laenge / 4;
    if (laenge % 4 > 0) {
        h = Plus(h, 1);
    }

    for (std::int32_t loch = 1; loch <= h; ++loch) {
        std::int32_t spalte = 0;
        std::int32_t zeile = 0;
        do {
            spalte = Plus(Ziehe(zufall, d), 1);
            zeile = Plus(Ziehe(zufall, d), 1);
        } while (marker(spalte, zeile) == 0);
        marker(spalte, zeile) = 0;

        const std::int32_t drehungen = Ziehe(zufall, 4);
        for (std::int32_t i = 0; i < drehungen; ++i) {
            const std::int32_t neueSpalte = Minus(Plus(n, 1), zeile);
            zeile = spalte;
            spalte = neueSpalte;
        }
        schablone(spalte, zeile) = 0;
    }
}

} // namespace grille
