#include "Hilfen.h"

#include "Codierung.h"

namespace grille::test {

TSchablone AusBild(const std::vector<std::string>& zeilen) {
    TSchablone schablone;
    schablone.Fuelle(1);
    for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile) {
        for (std::size_t spalte = 0; spalte < zeilen[zeile].size(); ++spalte) {
            if (zeilen[zeile][spalte] == '.') {
                schablone(std::int32_t(spalte) + 1, std::int32_t(zeile) + 1) = 0;
            }
        }
    }
    return schablone;
}

std::vector<std::string> Bild(const TBrief& brief, std::int32_t n) {
    std::vector<std::string> bild;
    for (std::int32_t zeile = 1; zeile <= n; ++zeile) {
        std::string text;
        for (std::int32_t spalte = 1; spalte <= n; ++spalte) {
            const BriefZelle& zelle = brief(spalte, zeile);
            if (spalte > 1) {
                text += ' ';
            }
            if (zelle.Buchstabe == '*') {
                text += "..";
            } else {
                text += char(zelle.Buchstabe);
                text += char(zelle.Ziffer);
            }
        }
        bild.push_back(text);
    }
    return bild;
}

std::vector<std::vector<int>> Aufdeckungen(const TSchablone& schablone, std::int32_t n) {
    std::vector<std::vector<int>> anzahl(std::size_t(n), std::vector<int>(std::size_t(n), 0));
    TSchablone gedreht = schablone;
    for (int lage = 0; lage < 4; ++lage) {
        for (std::int32_t spalte = 1; spalte <= n; ++spalte) {
            for (std::int32_t zeile = 1; zeile <= n; ++zeile) {
                if (gedreht(spalte, zeile) == 0) {
                    ++anzahl[std::size_t(spalte - 1)][std::size_t(zeile - 1)];
                }
            }
        }
        DreheSchablone(gedreht, gedreht, n);
    }
    return anzahl;
}

} // namespace grille::test
