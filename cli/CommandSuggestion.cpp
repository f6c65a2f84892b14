#include "CommandSuggestion.h"

#include <algorithm>

namespace cli {

namespace {

// Farther than this, a suggestion would be a guess.
constexpr std::size_t maxSuggestedDistance = 2;

} // namespace

std::string CommandSuggestion::message(std::string_view word,
                                       const std::vector<std::string>& commands) {
    std::string text = "'" + std::string(word) + "' is not a command";
    const auto nearest = std::min_element(commands.begin(), commands.end(),
                                          [word](const std::string& a, const std::string& b) {
                                              return distance(word, a) < distance(word, b);
                                          });
    if (nearest != commands.end() && distance(word, *nearest) <= maxSuggestedDistance) {
        return text + "; did you mean '" + *nearest + "'?";
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        text += (i == 0 ? " (commands: " : ", ") + commands[i];
    }
    return text + (commands.empty() ? "" : ")");
}

std::size_t CommandSuggestion::distance(std::string_view a, std::string_view b) {
    const std::size_t columns = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * columns);
    const auto at = [&d, columns](std::size_t i, std::size_t j) -> std::size_t& {
        return d[i * columns + j];
    };
    for (std::size_t i = 0; i <= a.size(); ++i) {
        at(i, 0) = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        at(0, j) = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
            }
        }
    }
    return at(a.size(), b.size());
}

} // namespace cli
