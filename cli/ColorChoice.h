#pragma once
// The --color=auto|always|never option. auto colours only when standard output is a terminal
// and NO_COLOR is unset or empty; always and never are taken as said, NO_COLOR or not.
// The colours are those of the window's letter view for positions 1 to 4: red, blue, green,
// aqua (ANSI 31, 34, 32, 36).

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace cli {

class ColorChoice {
public:
    void addOption(CLI::App& command);
    // Whether to colour what goes to standard output.
    bool enabled() const;
    // text wrapped in the colour of position (0 to 3) when enabled, as it is otherwise.
    std::string paint(std::string_view text, int position) const;

private:
    std::string mode_ = "auto";
    mutable std::optional<bool> enabled_; // decided once, on first use
};

} // namespace cli
