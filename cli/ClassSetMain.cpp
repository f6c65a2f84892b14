// morvalit-class-set: the class-set subcommand of morvalit-cli, which starts it with the
// arguments "class-set ..." (see ClassSetForward.h).

#include "ClassSetCommand.h"
#include "CommandRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app("Print a class set of turning grilles", "morvalit-cli");
    app.require_subcommand(1);
    cli::addClassSetCommand(app);
    return cli::CommandRunner::run(app, argc, argv, std::cout, std::cerr);
}
