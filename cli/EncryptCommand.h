#pragma once
// The "encrypt" subcommand: text through a grille, printed as one line, as letter squares or
// as JSON.

#include <CLI/CLI.hpp>

namespace cli {

void addEncryptCommand(CLI::App& app);

} // namespace cli
