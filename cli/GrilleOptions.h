#pragma once
// The options that choose a grille and its direction, shared by encrypt, decrypt and show:
// exactly one of --standard, --key, --pattern, --pattern-file and --random (with --seed), and
// --direction. resolve() builds the grille once the command line is parsed.

#include "Direction.h"
#include "DirectionOption.h"
#include "Grille.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace cli {

struct ChosenGrille {
    cipher::Grille grille;
    cipher::Direction direction;
    std::optional<std::uint64_t> seed; // set for a random grille
};

class GrilleOptions {
public:
    void addOptions(CLI::App& command);
    // Throws UsageError when no grille is chosen, the cipher library's errors for a bad
    // pattern or key, InputError for an unreadable pattern file.
    ChosenGrille resolve() const;
    bool isRandom() const { return randomSide_.has_value(); }
    bool hasSeed() const { return seed_.has_value(); }

private:
    bool standard_ = false;
    std::optional<std::string> key_;
    std::optional<std::string> pattern_;
    std::optional<std::string> patternFile_;
    std::optional<int> randomSide_;
    std::optional<std::uint64_t> seed_;
    DirectionOption direction_;
};

// A seed from the system's entropy source, for when the user gives none; below 2^53.
std::uint64_t freshSeed();
// "clockwise" or "counterclockwise", as results name the direction.
std::string directionName(cipher::Direction direction);
// The pattern as a list of rows, for JSON.
std::vector<std::string> patternRows(const cipher::Grille& grille);

} // namespace cli
