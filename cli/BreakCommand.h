#pragma once
// The "break" subcommand: finds the grille and plaintext of a ciphertext alone, with the
// language models built from the fortunes packages. Ctrl+C prints the best so far and exits
// with 130.

#include <CLI/CLI.hpp>

namespace cli {

void addBreakCommand(CLI::App& app);

} // namespace cli
