// Finds the language models: the folder named by the environment variable MORVALIT_MODEL_DIR
// when it is set, else share/morvalit beside the program's bin folder, in the installed layout
// and in the build tree alike.
#pragma once

#include <filesystem>
#include <string>

namespace breaker {

class ModelDirectory {
public:
    static constexpr const char* kVariable = "MORVALIT_MODEL_DIR";

    // The folder of the models; throws BreakError when none is set and none is found.
    static std::filesystem::path find();
    static std::filesystem::path model(const std::filesystem::path& directory,
                                       const std::string& language, bool withSpaces);
};

} // namespace breaker
