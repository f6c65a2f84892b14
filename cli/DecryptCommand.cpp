#include "DecryptCommand.h"

#include "BlockCipher.h"
#include "GrilleOptions.h"
#include "GrilleText.h"
#include "JsonOutput.h"
#include "TextInput.h"
#include "UsageError.h"
#include "Utf8.h"

#include <algorithm>
#include <iostream>
#include <memory>

namespace cli {

namespace {

struct DecryptOptions {
    GrilleOptions grille;
    std::optional<std::string> text;
    bool square = false;
    bool json = false;
};

void run(const DecryptOptions& options) {
    if (options.grille.isRandom() && !options.grille.hasSeed()) {
        throw UsageError("decrypt with --random needs the --seed that made the grille");
    }
    const ChosenGrille chosen = options.grille.resolve();
    std::string input = TextInput::read(options.text, std::cin);
    if (options.square) {
        std::erase_if(input, [](char c) { return c == '\n' || c == '\r'; });
    }
    const cipher::Permutation permutation(chosen.grille, chosen.direction);
    const std::u32string ciphertext = cipher::decodeUtf8(input);
    const std::string text = cipher::encodeUtf8(cipher::decrypt(permutation, ciphertext));

    if (options.json) {
        JsonOutput::write(std::cout, Json{{"text", text},
                                          {"key", cipher::formatKey(chosen.grille)},
                                          {"pattern", patternRows(chosen.grille)},
                                          {"side", chosen.grille.side()},
                                          {"direction", directionName(chosen.direction)},
                                          {"blocks", ciphertext.size() / permutation.squareSize()},
                                          {"block_size", permutation.blockSize()}});
        return;
    }
    std::cout << text << '\n';
}

} // namespace

void addDecryptCommand(CLI::App& app) {
    auto options = std::make_shared<DecryptOptions>();
    CLI::App* command = app.add_subcommand(
        "decrypt", "Read a ciphertext back through a grille; padding at the end stays in");
    command->add_option("ciphertext", options->text, "The ciphertext (default: standard input)");
    options->grille.addOptions(*command);
    command->add_flag("--square", options->square,
                      "The ciphertext is letter squares: line breaks between rows are dropped");
    command->add_flag("--json", options->json, "Print every result as JSON");
    command->footer("Examples:\n"
                    "  morvalit-cli decrypt --standard 'KROMEBMMRLI LON NGIUNND AGVEC NEH LT'\n"
                    "  morvalit-cli decrypt --key 1230 --direction ccw < ciphertext.txt\n"
                    "  morvalit-cli decrypt --random 8 --seed 7 --square < squares.txt");
    command->callback([options] { run(*options); });
}

} // namespace cli
