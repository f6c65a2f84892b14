#pragma once
// The "class-set" subcommand: a lesson's cards, messages and the teacher's answer sheet as one
// PDF (see print/ClassSet.h), and with --json the answer sheet as data.

#include <CLI/CLI.hpp>

namespace cli {

void addClassSetCommand(CLI::App& app);

} // namespace cli
