#include "EncryptCommand.h"

#include "BlockCipher.h"
#include "ColorChoice.h"
#include "GrilleOptions.h"
#include "GrilleText.h"
#include "JsonOutput.h"
#include "LetterFolding.h"
#include "SquareText.h"
#include "TextInput.h"
#include "UsageError.h"
#include "Utf8.h"

#include <iostream>
#include <memory>

namespace cli {

namespace {

struct EncryptOptions {
    GrilleOptions grille;
    ColorChoice color;
    std::optional<std::string> text;
    bool letters = false;
    std::optional<std::string> pad;
    std::optional<std::uint64_t> padSeed;
    bool square = false;
    bool json = false;
};

cipher::Padding choosePadding(const EncryptOptions& options, std::uint64_t& padSeed) {
    if (options.pad) {
        const std::u32string fill = cipher::decodeUtf8(*options.pad);
        if (fill.size() != 1) {
            throw UsageError("--pad takes exactly one character, not '" + *options.pad + "'");
        }
        return cipher::Padding::character(fill.front());
    }
    padSeed = options.padSeed ? *options.padSeed : freshSeed();
    return cipher::Padding::random(padSeed);
}

void run(const EncryptOptions& options) {
    const ChosenGrille chosen = options.grille.resolve();
    std::u32string text = cipher::decodeUtf8(TextInput::read(options.text, std::cin));
    if (options.letters) {
        text = cipher::foldToLetters(text);
    }
    std::uint64_t padSeed = 0;
    const cipher::Padding padding = choosePadding(options, padSeed);
    const cipher::Permutation permutation(chosen.grille, chosen.direction);
    const std::u32string ciphertext = cipher::encrypt(permutation, text, padding);
    const std::string key = cipher::formatKey(chosen.grille);

    if (options.json) {
        Json result{{"text", cipher::encodeUtf8(ciphertext)},
                    {"key", key},
                    {"pattern", patternRows(chosen.grille)},
                    {"side", chosen.grille.side()},
                    {"direction", directionName(chosen.direction)},
                    {"blocks", cipher::blockCount(permutation, text.size())},
                    {"block_size", permutation.blockSize()},
                    {"text_length", text.size()},
                    {"squares", SquareText::rows(permutation, ciphertext)}};
        if (chosen.seed) {
            result["seed"] = *chosen.seed;
        }
        if (padding.isRandom) {
            result["pad_seed"] = padSeed;
        } else {
            result["pad"] = *options.pad;
        }
        JsonOutput::write(std::cout, result);
        return;
    }
    if (chosen.seed) {
        std::cerr << "morvalit-cli: random grille, seed " << *chosen.seed << ", key " << key
                  << "\n";
    }
    if (options.square) {
        std::cout << SquareText::render(permutation, ciphertext, text.size(), options.color);
    } else {
        std::cout << cipher::encodeUtf8(ciphertext) << '\n';
    }
}

} // namespace

void addEncryptCommand(CLI::App& app) {
    auto options = std::make_shared<EncryptOptions>();
    CLI::App* command = app.add_subcommand("encrypt", "Write a text through a grille");
    command->add_option("text", options->text, "The text (default: standard input)");
    options->grille.addOptions(*command);
    command->add_flag("-l,--letters", options->letters,
                      "Keep letters only, in capitals; Ä, Ö, Ü, ß become AE, OE, UE, SS");
    CLI::Option* pad = command->add_option(
        "--pad", options->pad, "Fill cells the text does not reach with this character");
    command
        ->add_option("--pad-seed", options->padSeed,
                     "Seed of the random capital letters that fill cells the text does not "
                     "reach (default: drawn afresh)")
        ->excludes(pad);
    CLI::Option* square = command->add_flag(
        "--square", options->square, "Print the letter squares, coloured by grille position");
    command->add_flag("--json", options->json, "Print every result as JSON")->excludes(square);
    options->color.addOption(*command);
    command->footer("Examples:\n"
                    "  morvalit-cli encrypt --standard 'KOMM UND BRING VELMO NACH TRELLINGEN'\n"
                    "  morvalit-cli encrypt --random 8 --seed 7 --letters --pad X < letter.txt\n"
                    "  morvalit-cli encrypt --key 1230 --direction ccw --square 'MEET ME AT NOON'");
    command->callback([options] { run(*options); });
}

} // namespace cli
