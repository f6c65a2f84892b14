// Finds the language models: the folder named by the environment variable MORVALIT_MODEL_DIR
// when it is set, else share/morvalit beside the program's bin folder, in the installed layout
// and in the build tree alike. A model that is not there is missing, or in a build tree not
// built yet.
#pragma once

#include "BreakError.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace breaker {

class ModelDirectory {
public:
    static constexpr const char* kVariable = "MORVALIT_MODEL_DIR";
    // The languages a model may be built for, by their codes.
    static constexpr std::array<std::string_view, 8> kLanguages = {"de", "en", "es", "it",
                                                                   "pt", "pl", "cs", "fr"};

    static bool isKnown(const std::string& language);
    // The known languages, comma-separated ("de, en, ...").
    static std::string knownList();
    // The languages whose model of the kind is in the folder, in the order of kLanguages.
    static std::vector<std::string> installed(const std::filesystem::path& directory,
                                              bool withSpaces);

    // The folder of the models; throws BreakError of kind ModelMissing or ModelNotBuilt when
    // none is set and none is found.
    static std::filesystem::path find();
    // The folder of the models of the program at that path, found as find() does.
    static std::filesystem::path findBeside(const std::filesystem::path& program);
    // The fault of a model file that is not in its folder: ModelNotBuilt when the folder is a
    // build tree's share/morvalit, else ModelMissing.
    static BreakError missing(const std::filesystem::path& file);
    static std::filesystem::path model(const std::filesystem::path& directory,
                                       const std::string& language, bool withSpaces);
    static std::filesystem::path wordPairs(const std::filesystem::path& directory,
                                           const std::string& language);
    // The language's word list prepared at build time (see WordSet::open).
    static std::filesystem::path wordTable(const std::filesystem::path& directory,
                                           const std::string& language);
};

} // namespace breaker
