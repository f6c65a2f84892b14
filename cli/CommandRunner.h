#pragma once
// Runs a configured CLI11 application and turns every outcome into an exit status: 0 for
// success, --help and --version; 2 for a usage error (CLI11's parse errors and UsageError);
// 1 for bad input (cipher::Error, InputError). A failure prints one line,
// "morvalit-cli: <message>", on standard error, a usage error a second line pointing to --help.

#include <CLI/CLI.hpp>

#include <iosfwd>

namespace cli {

enum ExitStatus : int { success = 0, badInput = 1, usageError = 2 };

class CommandRunner {
public:
    static int run(CLI::App& app, int argc, const char* const* argv, std::ostream& err);
};

} // namespace cli
