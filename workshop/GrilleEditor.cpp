#include "GrilleEditor.h"

#include "GrilleText.h"
#include "KeyError.h"
#include "OrbitError.h"
#include "PatternError.h"
#include "RandomGrille.h"
#include "SideError.h"
#include "StandardGrille.h"

#include <algorithm>

namespace workshop {

GrilleEditor::GrilleEditor() : grille_(cipher::standardGrille()) {}

GrilleEditor::CellState GrilleEditor::state(cipher::Cell cell) const {
    if (grille_.isOpen(cell)) {
        return CellState::Hole;
    }
    for (const cipher::Cell other : grille_.orbit(cell)) {
        if (grille_.isOpen(other)) {
            return CellState::Blocked;
        }
    }
    return CellState::Closed;
}

bool GrilleEditor::toggle(cipher::Cell cell) {
    switch (state(cell)) {
    case CellState::Hole:
        grille_.close(cell);
        break;
    case CellState::Closed:
        grille_.open(cell);
        break;
    case CellState::Blocked:
        return false;
    }
    seed_.reset();
    return true;
}

void GrilleEditor::restore(const Snapshot& snapshot) {
    grille_ = snapshot.grille;
    direction_ = snapshot.direction;
    seed_ = snapshot.seed;
}

void GrilleEditor::setSide(int side) {
    grille_ = cipher::Grille(side);
    seed_.reset();
}

void GrilleEditor::setGrille(const cipher::Grille& grille) {
    grille_ = grille;
    seed_.reset();
}

void GrilleEditor::useStandard() {
    setGrille(cipher::standardGrille());
}

void GrilleEditor::useRandom(int side, std::uint64_t seed) {
    grille_ = cipher::randomGrille(side, seed);
    seed_ = seed;
}

std::optional<TextFault> GrilleEditor::applyKey(std::string_view key) {
    // A character beyond ASCII is at fault wherever it stands; the length would count its bytes.
    const auto foreign = std::find_if(
        key.begin(), key.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
    if (foreign != key.end()) {
        return TextFault::ofKey(key, static_cast<std::size_t>(foreign - key.begin()) + 1);
    }
    try {
        setGrille(cipher::parseKey(key));
    } catch (const cipher::KeyError& error) {
        return TextFault::ofKey(key, error.position());
    }
    return std::nullopt;
}

std::optional<TextFault> GrilleEditor::applyPattern(std::string_view pattern) {
    try {
        setGrille(cipher::parsePatternLine(pattern));
    } catch (const cipher::PatternError& error) {
        return TextFault::ofPattern(error);
    } catch (const cipher::SideError& error) {
        return TextFault::ofSide(error.side());
    } catch (const cipher::OrbitError& error) {
        return TextFault::ofOrbit(error.first(), error.second());
    }
    return std::nullopt;
}

std::string GrilleEditor::key() const {
    return cipher::formatKey(grille_);
}

std::string GrilleEditor::patternLine() const {
    return cipher::formatPatternLine(grille_);
}

} // namespace workshop
