#include "ModelDirectory.h"

#include "BreakError.h"
#include "ModelFormat.h"
#include "WordPairFormat.h"
#include "WordTableFormat.h"

#include <algorithm>
#include <cstdlib>

namespace breaker {

namespace {

// A build tree holds CMake's cache at its top.
bool isBuildTree(const std::filesystem::path& directory) {
    std::error_code error;
    return std::filesystem::exists(directory / "CMakeCache.txt", error);
}

// whatIs: "the language model X is", say.
BreakError notBuilt(const std::string& whatIs) {
    return BreakError(whatIs + " not built yet (scripts/run builds the models in the background; "
                               "the build's target is morvalit_models)",
                      BreakError::Kind::ModelNotBuilt);
}

} // namespace

std::filesystem::path ModelDirectory::find() {
    if (const char* named = std::getenv(kVariable); named != nullptr && *named != '\0') {
        return named;
    }
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw BreakError("cannot locate the running program to find its language models",
                         BreakError::Kind::ModelMissing);
    }
    return findBeside(executable);
}

std::filesystem::path ModelDirectory::findBeside(const std::filesystem::path& program) {
    // bin/morvalit-cli -> share/morvalit; build/cli/morvalit-cli -> build/share/morvalit
    for (auto dir = program.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        const auto candidate = dir / "share" / "morvalit";
        if (!installed(candidate, true).empty() || !installed(candidate, false).empty()) {
            return candidate;
        }
        if (isBuildTree(dir)) {
            throw notBuilt("the language models in " + candidate.string() + " are");
        }
        if (dir == dir.root_path()) {
            break;
        }
    }
    throw BreakError("no language models found in share/morvalit beside " +
                         program.parent_path().string() + " (they are built from the fortunes)",
                     BreakError::Kind::ModelMissing);
}

BreakError ModelDirectory::missing(const std::filesystem::path& file) {
    if (file.parent_path().filename() == "morvalit" &&
        file.parent_path().parent_path().filename() == "share" &&
        isBuildTree(file.parent_path().parent_path().parent_path())) {
        return notBuilt("the language model " + file.string() + " is");
    }
    return BreakError("the language model " + file.string() + " is missing",
                      BreakError::Kind::ModelMissing);
}

std::filesystem::path ModelDirectory::model(const std::filesystem::path& directory,
                                            const std::string& language, bool withSpaces) {
    return directory /
           (language + (withSpaces ? langmodel::kSpacesSuffix : langmodel::kLettersSuffix));
}

std::filesystem::path ModelDirectory::wordPairs(const std::filesystem::path& directory,
                                                const std::string& language) {
    return directory / (language + langmodel::kWordPairsSuffix);
}

std::filesystem::path ModelDirectory::wordTable(const std::filesystem::path& directory,
                                                const std::string& language) {
    return directory / (language + langmodel::kWordTableSuffix);
}

} // namespace breaker

namespace breaker {

bool ModelDirectory::isKnown(const std::string& language) {
    return std::find(kLanguages.begin(), kLanguages.end(), language) != kLanguages.end();
}

std::string ModelDirectory::knownList() {
    std::string list;
    for (const auto language : kLanguages) {
        list += (list.empty() ? "" : ", ") + std::string(language);
    }
    return list;
}

std::vector<std::string> ModelDirectory::installed(const std::filesystem::path& directory,
                                                   bool withSpaces) {
    std::vector<std::string> languages;
    for (const auto language : kLanguages) {
        std::error_code error;
        if (std::filesystem::exists(model(directory, std::string(language), withSpaces), error)) {
            languages.emplace_back(language);
        }
    }
    return languages;
}

} // namespace breaker
