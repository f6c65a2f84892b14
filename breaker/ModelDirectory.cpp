#include "ModelDirectory.h"

#include "BreakError.h"
#include "ModelFormat.h"

#include <cstdlib>

namespace breaker {

std::filesystem::path ModelDirectory::find() {
    if (const char* named = std::getenv(kVariable); named != nullptr && *named != '\0') {
        return named;
    }
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw BreakError("cannot locate the running program to find its language models");
    }
    // bin/morvalit-cli -> share/morvalit; build/cli/morvalit-cli -> build/share/morvalit
    for (auto dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const auto candidate = dir / "share" / "morvalit";
        if (std::filesystem::exists(candidate / (std::string("de") + langmodel::kSpacesSuffix),
                                    error)) {
            return candidate;
        }
        if (dir == dir.root_path()) {
            break;
        }
    }
    throw BreakError("no language models found in share/morvalit beside " +
                     executable.parent_path().string() + " (they are built from the fortunes)");
}

std::filesystem::path ModelDirectory::model(const std::filesystem::path& directory,
                                            const std::string& language, bool withSpaces) {
    return directory /
           (language + (withSpaces ? langmodel::kSpacesSuffix : langmodel::kLettersSuffix));
}

} // namespace breaker
