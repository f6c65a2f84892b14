// Finds the installed language models: share/morvalit beside the program's bin folder, in the
// installed layout and in the build tree alike.
#pragma once

#include <filesystem>
#include <string>

namespace breaker {

class ModelDirectory {
public:
    // The folder holding "<lang>-spaces.lm", searched upwards from the running executable;
    // throws std::runtime_error when there is none.
    static std::filesystem::path find();
    static std::filesystem::path model(const std::filesystem::path& directory,
                                       const std::string& language, bool withSpaces);
};

} // namespace breaker
