#pragma once
// The "show" subcommand: a grille in its four positions side by side, its key and how many
// cells it uncovers.

#include <CLI/CLI.hpp>

namespace cli {

void addShowCommand(CLI::App& app);

} // namespace cli
