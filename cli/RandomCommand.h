#pragma once
// The "random" subcommand: a random complete grille from a side and a seed.

#include <CLI/CLI.hpp>

namespace cli {

void addRandomCommand(CLI::App& app);

} // namespace cli
