#include "Codierung.h"

#include "ERangeError.h"

namespace grille {

void DreheSchablone(TSchablone& ziel, const TSchablone& quelle, std::int32_t n) {
    const TSchablone kopie = quelle;
    if (n <= 0) {
        return;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        for (std::int32_t j = 1; j <= n; ++j) {
            ziel(Minus(Plus(n, 1), j), i) = kopie(i, j);
        }
    }
}

void Codiere(const std::string& text, std::uint8_t n, const TSchablone& schablone, TBrief& brief) {
    TSchablone arbeit = schablone;
    std::uint8_t position = 0;
    if (text.size() > 255) {
        throw ERangeError();
    }
    const auto laenge = static_cast<std::uint8_t>(text.size());

    for (std::uint8_t durchgang = 1; durchgang <= 4; ++durchgang) {
        for (std::int32_t zeile = 1; zeile <= n; ++zeile) {
            for (std::int32_t spalte = 1; spalte <= n; ++spalte) {
                if (arbeit(spalte, zeile) != 0) {
                    continue;
                }
                position = ByteplusEins(position);
                if (position > laenge) {
                    break;
                }
                brief(spalte, zeile) = BriefZelle{
                    2,
                    static_cast<std::uint8_t>(text[position - 1]),
                    static_cast<std::uint8_t>('0' + durchgang),
                };
            }
        }
        DreheSchablone(arbeit, arbeit, n);
    }
}

} // namespace grille
