#include "CommandRunner.h"

#include "Error.h"
#include "InputError.h"
#include "UsageError.h"

#include <ostream>

namespace cli {

namespace {

int reportUsage(std::ostream& err, const std::string& message) {
    err << "morvalit-cli: " << message << "\n"
        << "Run 'morvalit-cli --help' or 'morvalit-cli <command> --help' for usage.\n";
    return usageError;
}

} // namespace

int CommandRunner::run(CLI::App& app, int argc, const char* const* argv, std::ostream& err) {
    try {
        app.parse(argc, argv);
        return success;
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return reportUsage(err, e.what());
    } catch (const UsageError& e) {
        return reportUsage(err, e.what());
    } catch (const cipher::Error& e) {
        err << "morvalit-cli: " << e.what() << "\n";
        return badInput;
    } catch (const InputError& e) {
        err << "morvalit-cli: " << e.what() << "\n";
        return badInput;
    }
}

} // namespace cli
