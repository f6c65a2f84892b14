#include "ColorChoice.h"

#include <cstdlib>
#include <unistd.h>

namespace cli {

void ColorChoice::addOption(CLI::App& command) {
    command.add_option("--color", mode_, "auto: colour on a terminal unless NO_COLOR is set")
        ->transform(CLI::IsMember({"auto", "always", "never"}, CLI::ignore_case))
        ->capture_default_str();
}

bool ColorChoice::enabled() const {
    if (!enabled_) {
        const char* noColor = std::getenv("NO_COLOR");
        const bool quiet = noColor != nullptr && *noColor != '\0';
        enabled_ = mode_ == "always" || (mode_ == "auto" && !quiet && isatty(STDOUT_FILENO) != 0);
    }
    return *enabled_;
}

std::string ColorChoice::paint(std::string_view text, int position) const {
    static constexpr const char* codes[4] = {"\x1b[31m", "\x1b[34m", "\x1b[32m", "\x1b[36m"};
    if (position < 0 || position > 3 || !enabled()) {
        return std::string(text);
    }
    return codes[position] + std::string(text) + "\x1b[0m";
}

} // namespace cli
