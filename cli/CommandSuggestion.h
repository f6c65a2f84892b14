#pragma once
// The message for a word that is not a subcommand: the nearest subcommand by edit distance
// (a swap of two neighbouring letters counts as one edit) when one is close, otherwise the
// list of subcommands.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

class CommandSuggestion {
public:
    static std::string message(std::string_view word, const std::vector<std::string>& commands);
    // Optimal string alignment distance: insertions, deletions, substitutions, adjacent swaps.
    static std::size_t distance(std::string_view a, std::string_view b);
};

} // namespace cli
