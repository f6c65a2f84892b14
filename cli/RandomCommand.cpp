#include "RandomCommand.h"

#include "GrilleOptions.h"
#include "GrilleText.h"
#include "JsonOutput.h"
#include "RandomGrille.h"
#include "ValueChecks.h"

#include <iostream>
#include <memory>

namespace cli {

namespace {

struct RandomOptions {
    int side = 0;
    std::optional<std::uint64_t> seed;
    std::string only;
    bool json = false;
};

void run(const RandomOptions& options) {
    const std::uint64_t seed = options.seed ? *options.seed : freshSeed();
    const cipher::Grille grille = cipher::randomGrille(options.side, seed);
    const std::string key = cipher::formatKey(grille);
    if (options.json) {
        JsonOutput::write(std::cout, Json{{"key", key},
                                          {"pattern", patternRows(grille)},
                                          {"side", grille.side()},
                                          {"seed", seed}});
    } else if (options.only == "key") {
        std::cout << key << '\n';
    } else if (options.only == "pattern") {
        std::cout << cipher::formatPattern(grille);
    } else {
        std::cout << cipher::formatPattern(grille) << "key: " << key << '\n'
                  << "seed: " << seed << '\n';
    }
}

} // namespace

void addRandomCommand(CLI::App& app) {
    auto options = std::make_shared<RandomOptions>();
    CLI::App* command =
        app.add_subcommand("random", "Make a random complete grille; print its pattern and key");
    command->add_option("side", options->side, "Side of the grille, 2 to 100")
        ->required()
        ->check(ValueChecks::wholeNumber(cipher::Grille::minSide, cipher::Grille::maxSide));
    command
        ->add_option("--seed", options->seed,
                     "Seed: the same side and seed give the same grille everywhere "
                     "(default: drawn afresh)")
        ->check(ValueChecks::seed());
    CLI::Option* only =
        command->add_option("--only", options->only, "Print only the pattern or only the key")
            ->transform(CLI::IsMember({"pattern", "key"}, CLI::ignore_case));
    command->add_flag("--json", options->json, "Print every result as JSON")->excludes(only);
    command->footer("Examples:\n"
                    "  morvalit-cli random 8 --seed 42\n"
                    "  morvalit-cli random 10 --only pattern > grille.txt\n"
                    "  morvalit-cli random 7 --seed 1 --json");
    command->callback([options] { run(*options); });
}

} // namespace cli
