#pragma once
// The "class-set" subcommand as morvalit-cli registers it: its arguments, unparsed, go to the
// program morvalit-class-set (ClassSetMain.cpp) in libexec/morvalit beside the program's bin
// folder, which draws with Qt; morvalit-cli itself then starts without loading Qt. A missing or
// unstartable program is one line and status 1.

#include <CLI/CLI.hpp>

#include <filesystem>

namespace cli {

void addClassSetForward(CLI::App& app);

// Where the class-set program of the program at that path lies.
std::filesystem::path classSetProgramBeside(const std::filesystem::path& program);

} // namespace cli
