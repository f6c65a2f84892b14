#pragma once
// The grille being edited: punching and closing holes one cell at a time, or replacing the whole
// grille from its key or pattern, the standard grille or a seeded random one. Text that does not
// read as a grille leaves the grille as it was and is answered with a TextFault. No Qt.

#include "Direction.h"
#include "Grille.h"
#include "TextFault.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace workshop {

class GrilleEditor {
public:
    enum class CellState { Hole, Closed, Blocked };
    // All that an edit changes, to take back.
    struct Snapshot {
        cipher::Grille grille;
        cipher::Direction direction;
        std::optional<std::uint64_t> seed;
        bool operator==(const Snapshot&) const = default;
    };

    GrilleEditor();

    const cipher::Grille& grille() const { return grille_; }
    int side() const { return grille_.side(); }
    cipher::Direction direction() const { return direction_; }
    void setDirection(cipher::Direction direction) { direction_ = direction; }
    // The seed of the random grille shown, until the grille is edited.
    std::optional<std::uint64_t> seed() const { return seed_; }
    Snapshot snapshot() const { return {grille_, direction_, seed_}; }
    void restore(const Snapshot& snapshot);

    // Blocked: closed, but another cell of its orbit is a hole.
    CellState state(cipher::Cell cell) const;
    // Punches a closed cell or closes a hole; a blocked cell stays as it is and gives false.
    bool toggle(cipher::Cell cell);

    // A new side starts with every cell closed; throws cipher::SideError outside 2 to 100.
    void setSide(int side);
    void setGrille(const cipher::Grille& grille);
    void useStandard();
    void useRandom(int side, std::uint64_t seed);
    std::optional<TextFault> applyKey(std::string_view key);
    std::optional<TextFault> applyPattern(std::string_view pattern);

    std::string key() const;
    // Rows joined by '/', as the command line takes it on one line.
    std::string patternLine() const;

private:
    cipher::Grille grille_;
    cipher::Direction direction_ = cipher::Direction::Clockwise;
    std::optional<std::uint64_t> seed_;
};

} // namespace workshop
