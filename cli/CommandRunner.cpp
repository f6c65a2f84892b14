#include "CommandRunner.h"

#include "BreakError.h"
#include "CommandSuggestion.h"
#include "Error.h"
#include "ExitRequest.h"
#include "InputError.h"
#include "OutputError.h"
#include "UsageError.h"

#include <exception>
#include <functional>
#include <ostream>
#include <utility>

namespace cli {

namespace {

int reportUsage(std::ostream& err, const std::string& message) {
    err << "morvalit-cli: " << message << "\n"
        << "Run 'morvalit-cli --help' or 'morvalit-cli <command> --help' for usage.\n";
    return usageError;
}

int reportBadInput(std::ostream& err, const std::string& message) {
    err << "morvalit-cli: " << message << "\n";
    return badInput;
}

// A parse error before any subcommand: the first word, when it is no option, is a mistyped or
// unknown subcommand.
int reportParseError(CLI::App& app, int argc, const char* const* argv, std::ostream& err,
                     const CLI::ParseError& error) {
    if (app.get_subcommands().empty()) {
        for (int i = 1; i < argc; ++i) {
            const std::string_view word = argv[i];
            if (!word.empty() && word.front() != '-') {
                std::vector<std::string> names;
                const std::function<bool(const CLI::App*)> named = [](const CLI::App* command) {
                    return !command->get_name().empty();
                };
                for (const CLI::App* command : std::as_const(app).get_subcommands(named)) {
                    names.push_back(command->get_name());
                }
                return reportUsage(err, CommandSuggestion::message(word, names));
            }
        }
    }
    return reportUsage(err, error.what());
}

} // namespace

int CommandRunner::run(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                       std::ostream& err) {
    const int status = parse(app, argc, argv, err);
    if (status == badInput || status == usageError) {
        return status; // reported already; a failing output would only say it twice
    }
    try {
        OutputError::throwIfUnflushed(out);
    } catch (const OutputError& e) {
        return reportBadInput(err, e.what());
    }
    return status;
}

int CommandRunner::parse(CLI::App& app, int argc, const char* const* argv, std::ostream& err) {
    try {
        app.parse(argc, argv);
        return success;
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return reportParseError(app, argc, argv, err, e);
    } catch (const UsageError& e) {
        return reportUsage(err, e.what());
    } catch (const ExitRequest& e) {
        return e.status();
    } catch (const cipher::Error& e) {
        return reportBadInput(err, e.what());
    } catch (const InputError& e) {
        return reportBadInput(err, e.what());
    } catch (const breaker::BreakError& e) {
        return reportBadInput(err, e.what());
    } catch (const OutputError& e) {
        return reportBadInput(err, e.what());
    } catch (const std::bad_alloc&) {
        return reportBadInput(err, "out of memory");
    } catch (const std::exception& e) {
        return reportBadInput(err, e.what());
    }
}

} // namespace cli
