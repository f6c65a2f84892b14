#include "DecryptCommand.h"

#include "BlockCipher.h"
#include "BlockLengthError.h"
#include "GrilleOptions.h"
#include "GrilleText.h"
#include "JsonOutput.h"
#include "OutputError.h"
#include "SquareText.h"
#include "TextInput.h"
#include "TypedCiphertext.h"
#include "UsageError.h"
#include "Utf8.h"
#include "Utf8Decoder.h"

#include <functional>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace cli {

namespace {

struct DecryptOptions {
    GrilleOptions grille;
    std::optional<std::string> text;
    bool square = false;
    bool json = false;
};

// Reads the ciphertext a chunk at a time and hands on the text of each square as soon as the
// square is whole; returns the number of squares. The line break dropped at the end is put back
// when the last square needs it (see TypedCiphertext.h).
std::size_t decryptInput(const DecryptOptions& options, const cipher::Permutation& permutation,
                         const std::function<void(const std::u32string&)>& sink) {
    TextInput input(options.text, STDIN_FILENO);
    Utf8Decoder decoder;
    const std::size_t square = permutation.squareSize();
    std::u32string pending;
    std::size_t squares = 0;
    std::string chunk;
    const auto decryptWhole = [&] {
        std::size_t start = 0;
        for (; pending.size() - start >= square; start += square) {
            sink(cipher::decrypt(permutation, std::u32string_view(pending).substr(start, square)));
            ++squares;
        }
        pending.erase(0, start);
    };
    while (input.next(chunk)) {
        if (options.square) {
            SquareText::joinRows(chunk);
        }
        pending += decoder.decode(chunk);
        decryptWhole();
    }
    decoder.finish();
    if (!options.square) {
        // pending is shorter than a square, so it decides alone whether the whole text fits
        pending += input.droppedLineBreak();
        pending.resize(cipher::typedCiphertext(pending, square).size());
        decryptWhole();
    }
    if (!pending.empty()) {
        throw cipher::BlockLengthError(squares * square + pending.size(), square);
    }
    return squares;
}

void run(const DecryptOptions& options) {
    if (options.grille.isRandom() && !options.grille.hasSeed()) {
        throw UsageError("decrypt with --random needs the --seed that made the grille");
    }
    const ChosenGrille chosen = options.grille.resolve();
    const cipher::Permutation permutation(chosen.grille, chosen.direction);
    if (!options.json) {
        decryptInput(options, permutation, [](const std::u32string& text) {
            std::cout << cipher::encodeUtf8(text);
            OutputError::throwIfFailed(std::cout);
        });
        std::cout << '\n';
        return;
    }
    std::u32string text;
    const std::size_t squares =
        decryptInput(options, permutation, [&text](const std::u32string& block) { text += block; });
    JsonOutput::write(std::cout, Json{{"text", cipher::encodeUtf8(text)},
                                      {"key", cipher::formatKey(chosen.grille)},
                                      {"pattern", patternRows(chosen.grille)},
                                      {"side", chosen.grille.side()},
                                      {"direction", directionName(chosen.direction)},
                                      {"blocks", squares},
                                      {"block_size", permutation.blockSize()}});
}

} // namespace

void addDecryptCommand(CLI::App& app) {
    auto options = std::make_shared<DecryptOptions>();
    CLI::App* command = app.add_subcommand(
        "decrypt", "Read a ciphertext back through a grille; padding at the end stays in");
    command->add_option("ciphertext", options->text, "The ciphertext (default: standard input)");
    options->grille.addOptions(*command);
    command->add_flag("--square", options->square,
                      "The ciphertext is uncoloured letter squares: line breaks between rows are "
                      "dropped");
    command->add_flag("--json", options->json, "Print every result as JSON (holds the whole text)");
    command->footer("Examples:\n"
                    "  morvalit-cli decrypt --standard 'KROMEBMMRLI LON NGIUNND AGVEC NEH LT'\n"
                    "  morvalit-cli decrypt --key 1230 --direction ccw < ciphertext.txt\n"
                    "  morvalit-cli decrypt --random 8 --seed 7 --square < squares.txt");
    command->callback([options] { run(*options); });
}

} // namespace cli
