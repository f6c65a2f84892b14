#include "ClassSetForward.h"

#include "ClassSetCommand.h"
#include "InputError.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace cli {
namespace {

std::filesystem::path classSetProgram() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw InputError("cannot locate the running program to find morvalit-class-set");
    }
    return classSetProgramBeside(executable);
}

// Replaces this process by the class-set program; returns only when that fails.
[[noreturn]] void run(const std::vector<std::string>& arguments) {
    const std::filesystem::path program = classSetProgram();
    std::vector<std::string> words{"morvalit-cli", "class-set"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::cout.flush();
    std::cerr.flush();
    execv(program.c_str(), argv.data());
    throw InputError("cannot run " + program.string() + ": " + std::strerror(errno));
}

} // namespace

std::filesystem::path classSetProgramBeside(const std::filesystem::path& program) {
    // bin/morvalit-cli -> libexec/morvalit; build/cli/morvalit-cli -> build/libexec/morvalit
    return program.parent_path().parent_path() / "libexec" / "morvalit" / "morvalit-class-set";
}

void addClassSetForward(CLI::App& app) {
    CLI::App* command = app.add_subcommand("class-set", kClassSetSummary);
    command->set_help_flag();
    command->prefix_command();
    command->callback([command] { run(command->remaining()); });
}

} // namespace cli
