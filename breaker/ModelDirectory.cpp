#include "ModelDirectory.h"

#include "ModelFormat.h"

#include <stdexcept>

namespace breaker {

std::filesystem::path ModelDirectory::find() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("cannot locate the running program");
    }
    // bin/morvalit-cli -> share/morvalit; build/cli/morvalit-cli -> build/share/morvalit
    for (auto dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const auto candidate = dir / "share" / "morvalit";
        if (std::filesystem::exists(candidate / (std::string("de") + langmodel::kSpacesSuffix))) {
            return candidate;
        }
        if (dir == dir.root_path()) {
            break;
        }
    }
    throw std::runtime_error("no language models found in share/morvalit beside " +
                             executable.parent_path().string());
}

std::filesystem::path ModelDirectory::model(const std::filesystem::path& directory,
                                            const std::string& language, bool withSpaces) {
    return directory /
           (language + (withSpaces ? langmodel::kSpacesSuffix : langmodel::kLettersSuffix));
}

} // namespace breaker
