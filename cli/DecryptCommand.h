#pragma once
// The "decrypt" subcommand: a ciphertext read back through a grille.

#include <CLI/CLI.hpp>

namespace cli {

void addDecryptCommand(CLI::App& app);

} // namespace cli
