#include "GrilleProperties.h"

#include "Require.h"

#include <array>

namespace fuzz {

namespace {

struct Cell {
    std::int32_t column;
    std::int32_t row;
};

// Where a grille cell comes from under one clockwise quarter turn of the n x n square.
Cell TurnedBackOnce(Cell cell, std::int32_t n) {
    return {cell.row, n + 1 - cell.column};
}

// Whether the cell is a hole in pass 1 to 4, the grille having been turned pass - 1 times.
bool OpenInPass(const grille::TSchablone& grille, std::int32_t n, Cell cell, std::int32_t pass) {
    for (std::int32_t turn = 1; turn < pass; ++turn) {
        cell = TurnedBackOnce(cell, n);
    }
    return grille.Zellen[cell.column - 1][cell.row - 1] == 0;
}

// One number for the orbit of a cell: the smallest column-major index among its four places.
std::int32_t Orbit(Cell cell, std::int32_t n) {
    std::int32_t smallest = (cell.column - 1) * n + cell.row - 1;
    for (int turn = 1; turn < 4; ++turn) {
        cell = TurnedBackOnce(cell, n);
        const std::int32_t index = (cell.column - 1) * n + cell.row - 1;
        smallest = index < smallest ? index : smallest;
    }
    return smallest;
}

} // namespace

std::int32_t HolesInSquare(const grille::TSchablone& grille, std::int32_t n) {
    std::int32_t holes = 0;
    for (std::int32_t column = 1; column <= n; ++column) {
        for (std::int32_t row = 1; row <= n; ++row) {
            holes += grille(column, row) == 0 ? 1 : 0;
        }
    }
    return holes;
}

bool OpensOneCellPerOrbit(const grille::TSchablone& grille, std::int32_t n) {
    std::array<bool, grille::Seite * grille::Seite> orbitOpen{};
    for (std::int32_t column = 1; column <= n; ++column) {
        for (std::int32_t row = 1; row <= n; ++row) {
            if (grille(column, row) != 0) {
                continue;
            }
            const auto orbit = static_cast<std::size_t>(Orbit({column, row}, n));
            if (orbitOpen[orbit]) {
                return false;
            }
            orbitOpen[orbit] = true;
        }
    }
    return true;
}

void CheckTurn(const grille::TSchablone& before, const grille::TSchablone& quelle, std::int32_t n,
               const grille::TSchablone& ziel) {
    for (std::int32_t column = 1; column <= grille::Seite; ++column) {
        for (std::int32_t row = 1; row <= grille::Seite; ++row) {
            if (column > n || row > n) {
                Require(ziel(column, row) == before(column, row),
                        "a turn leaves the cells outside its square alone");
                continue;
            }
            const Cell from = TurnedBackOnce({column, row}, n);
            Require(ziel(column, row) == quelle(from.column, from.row),
                    "a turn moves column x, row y to column n + 1 - y, row x");
        }
    }
}

grille::TBrief ExpectedEncoding(const grille::TBrief& before, const std::string& text,
                                std::int32_t n, const grille::TSchablone& grille) {
    grille::TBrief expected = before;
    std::size_t next = 0;
    for (std::int32_t pass = 1; pass <= 4; ++pass) {
        for (std::int32_t row = 1; row <= n; ++row) {
            for (std::int32_t column = 1; column <= n && next < text.size(); ++column) {
                if (OpenInPass(grille, n, {column, row}, pass)) {
                    expected(column, row) = {2, static_cast<std::uint8_t>(text[next++]),
                                             static_cast<std::uint8_t>('0' + pass)};
                }
            }
        }
    }
    return expected;
}

void CheckRandomGrille(const grille::TSchablone& grille, std::int32_t groesse,
                       std::int32_t laenge) {
    Require(groesse >= 0 && groesse % 2 == 0 && groesse <= grille::Seite,
            "a random grille has an even side of at most 20");
    Require(groesse * groesse >= laenge, "a random grille holds the text");
    Require(groesse == 0 || (groesse - 2) * (groesse - 2) < laenge,
            "a random grille has the smallest even side that holds the text");
    const std::int32_t holes = (laenge + 3) / 4;
    Require(HolesInSquare(grille, groesse) == holes, "a random grille has laenge / 4 holes, up");
    Require(OpensOneCellPerOrbit(grille, groesse),
            "a random grille opens at most one cell of each orbit");
    std::int32_t closed = 0;
    for (const auto& column : grille.Zellen) {
        for (const std::uint8_t cell : column) {
            closed += cell == 1 ? 1 : 0;
        }
    }
    Require(closed == grille::Seite * grille::Seite - holes,
            "every other cell of a random grille is closed");
}

} // namespace fuzz
