#pragma once
// Runs a configured CLI11 application and turns every outcome into an exit status: 0 for
// success, --help and --version; 1 for bad input (cipher::Error, InputError,
// breaker::BreakError, any other exception) and for output that cannot be written; 2 for a
// usage error (CLI11's parse errors and UsageError); a command's own ExitRequest (3 nothing
// found, 130 interrupted). A failure prints one line, "morvalit-cli: <message>", on standard
// error, a usage error a second line pointing to --help. Standard output is checked after the
// command, so that a failed write is never reported as success.

#include <CLI/CLI.hpp>

#include <iosfwd>

namespace cli {

enum ExitStatus : int {
    success = 0,
    badInput = 1,
    usageError = 2,
    nothingFound = 3,
    interrupted = 130
};

class CommandRunner {
public:
    static int run(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err);

private:
    static int parse(CLI::App& app, int argc, const char* const* argv, std::ostream& err);
};

} // namespace cli
