// What CommandRunner makes of each way a command can end: the exit status and the one line on
// standard error, for every kind of exception a command may throw and for output that cannot
// be written.

#include "CommandRunner.h"
#include "BlockLengthError.h"
#include "BreakError.h"
#include "ExitRequest.h"
#include "InputError.h"
#include "UsageError.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

namespace {

const std::string usageHint =
    "Run 'morvalit-cli --help' or 'morvalit-cli <command> --help' for usage.\n";

struct Ending {
    const char* name;
    std::function<void()> command;
    int status;
    std::string err;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

const Ending endings[] = {
    {"Success", [] {}, 0, ""},
    {"CipherError", [] { throw cipher::BlockLengthError(15, 16); }, 1,
     "morvalit-cli: ciphertext has 15 characters, not a whole number of blocks of 16\n"},
    {"InputError", [] { throw cli::InputError("cannot read 'x'"); }, 1,
     "morvalit-cli: cannot read 'x'\n"},
    {"BreakError", [] { throw breaker::BreakError("no language models found"); }, 1,
     "morvalit-cli: no language models found\n"},
    {"AnyOtherException", [] { throw std::logic_error("an unforeseen fault"); }, 1,
     "morvalit-cli: an unforeseen fault\n"},
    {"OutOfMemory", [] { throw std::bad_alloc(); }, 1, "morvalit-cli: out of memory\n"},
    {"UsageError", [] { throw cli::UsageError("no grille given"); }, 2,
     "morvalit-cli: no grille given\n" + usageHint},
    {"NothingFound", [] { throw cli::ExitRequest(cli::nothingFound); }, 3, ""},
    {"Interrupted", [] { throw cli::ExitRequest(cli::interrupted); }, 130, ""},
};

class CommandEnding : public testing::TestWithParam<Ending> {};

TEST_P(CommandEnding, GivesItsStatusAndOneLine) {
    CLI::App app("test", "morvalit-cli");
    app.require_subcommand(1);
    app.add_subcommand("run", "")->callback(GetParam().command);
    const char* argv[] = {"morvalit-cli", "run"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::CommandRunner::run(app, 2, argv, out, err), GetParam().status);
    EXPECT_EQ(err.str(), GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(CommandRunner, CommandEnding, testing::ValuesIn(endings),
                         [](const testing::TestParamInfo<Ending>& ending) {
                             return std::string(ending.param.name);
                         });

TEST(CommandRunner, OutputThatCannotBeWrittenIsAFailure) {
    CLI::App app("test", "morvalit-cli");
    app.add_subcommand("run", "")->callback([] {});
    const char* argv[] = {"morvalit-cli", "run"};
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream err;
    EXPECT_EQ(cli::CommandRunner::run(app, 2, argv, out, err), 1);
    EXPECT_EQ(err.str().rfind("morvalit-cli: cannot write the output", 0), 0u) << err.str();
}

} // namespace
