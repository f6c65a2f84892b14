#pragma once
// The "class-set" subcommand: a lesson's cards, messages and the teacher's answer sheet as one
// PDF (see print/ClassSet.h), and with --json the answer sheet as data.

#include <CLI/CLI.hpp>

namespace cli {

inline constexpr const char* kClassSetSummary =
    "Print a class set: numbered random grilles as cards to cut out, a message for each, and "
    "the teacher's answer sheet, as one PDF";

void addClassSetCommand(CLI::App& app);

} // namespace cli
