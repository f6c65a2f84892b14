#pragma once
// The --direction (-d) option, defined once for every command: cw or ccw, also written
// clockwise, counterclockwise or counter-clockwise, in any case.

#include "Direction.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace cli {

class DirectionOption {
public:
    CLI::Option* add(CLI::App& command, const std::string& help);
    // Empty when the option is not given.
    std::optional<cipher::Direction> value() const;

private:
    std::optional<std::string> text_;
};

} // namespace cli
