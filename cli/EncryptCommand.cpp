#include "EncryptCommand.h"

#include "BlockCipher.h"
#include "ColorChoice.h"
#include "GrilleOptions.h"
#include "GrilleText.h"
#include "InputError.h"
#include "JsonOutput.h"
#include "LetterFolding.h"
#include "OutputError.h"
#include "SquareText.h"
#include "TextInput.h"
#include "UsageError.h"
#include "Utf8.h"
#include "Utf8Decoder.h"
#include "ValueChecks.h"

#include <functional>
#include <iostream>
#include <memory>
#include <unistd.h>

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

// Receives each square as it is made, with the number of text characters its block holds.
using SquareSink = std::function<void(const std::u32string& square, std::size_t filled)>;

cipher::Padding choosePadding(const EncryptOptions& options, std::uint64_t& padSeed) {
    if (options.pad) {
        const std::u32string fill = cipher::decodeUtf8(*options.pad);
        if (fill.size() != 1) {
            throw UsageError("--pad takes exactly one character, not '" + *options.pad + "'");
        }
        if (options.letters && !cipher::isFoldedLetter(fill.front())) {
            throw UsageError(
                "--pad: '" + *options.pad +
                "' is not a capital letter A to Z, so a --letters text cannot hold it");
        }
        return cipher::Padding::character(fill.front());
    }
    padSeed = options.padSeed ? *options.padSeed : freshSeed();
    return cipher::Padding::random(padSeed);
}

// Reads the text a chunk at a time and hands on each square as soon as its block is full;
// returns the length of the text in characters.
std::size_t encryptInput(const EncryptOptions& options, const cipher::Permutation& permutation,
                         const cipher::Padding& padding, const SquareSink& sink) {
    TextInput input(options.text, STDIN_FILENO);
    Utf8Decoder decoder;
    cipher::BlockEncryptor encryptor(permutation, padding);
    const std::size_t block = std::max<std::size_t>(permutation.blockSize(), 1);
    std::u32string pending;
    std::size_t length = 0;
    bool anyCharacter = false;
    std::string chunk;
    while (input.next(chunk)) {
        std::u32string text = decoder.decode(chunk);
        anyCharacter = anyCharacter || !text.empty();
        pending += options.letters ? cipher::foldToLetters(text) : text;
        std::size_t start = 0;
        for (; pending.size() - start >= block; start += block) {
            sink(encryptor.next(std::u32string_view(pending).substr(start, block)), block);
        }
        length += start;
        pending.erase(0, start);
    }
    decoder.finish();
    if (options.letters && anyCharacter && length + pending.size() == 0) {
        throw InputError("the text has no letters, so --letters leaves nothing to encrypt");
    }
    if (!pending.empty()) {
        sink(encryptor.next(pending), pending.size());
        length += pending.size();
    }
    return length;
}

void writeJson(const EncryptOptions& options, const ChosenGrille& chosen,
               const cipher::Permutation& permutation, const cipher::Padding& padding,
               std::uint64_t padSeed) {
    std::u32string ciphertext;
    const std::size_t length = encryptInput(
        options, permutation, padding,
        [&ciphertext](const std::u32string& square, std::size_t) { ciphertext += square; });
    Json result{{"text", cipher::encodeUtf8(ciphertext)},
                {"key", cipher::formatKey(chosen.grille)},
                {"pattern", patternRows(chosen.grille)},
                {"side", chosen.grille.side()},
                {"direction", directionName(chosen.direction)},
                {"blocks", cipher::blockCount(permutation, length)},
                {"block_size", permutation.blockSize()},
                {"text_length", length},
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
}

void run(const EncryptOptions& options) {
    const ChosenGrille chosen = options.grille.resolve();
    std::uint64_t padSeed = 0;
    const cipher::Padding padding = choosePadding(options, padSeed);
    const cipher::Permutation permutation(chosen.grille, chosen.direction);
    if (options.json) {
        writeJson(options, chosen, permutation, padding, padSeed);
        return;
    }
    if (chosen.seed) {
        std::cerr << "morvalit-cli: random grille, seed " << *chosen.seed << ", key "
                  << cipher::formatKey(chosen.grille) << "\n";
    }
    if (options.square) {
        bool first = true;
        encryptInput(
            options, permutation, padding, [&](const std::u32string& square, std::size_t filled) {
                std::cout << (first ? "" : "\n")
                          << SquareText::render(permutation, square, filled, options.color);
                first = false;
                OutputError::throwIfFailed(std::cout);
            });
        return;
    }
    encryptInput(options, permutation, padding, [](const std::u32string& square, std::size_t) {
        std::cout << cipher::encodeUtf8(square);
        OutputError::throwIfFailed(std::cout);
    });
    std::cout << '\n';
}

} // namespace

void addEncryptCommand(CLI::App& app) {
    auto options = std::make_shared<EncryptOptions>();
    CLI::App* command = app.add_subcommand("encrypt", "Write a text through a grille");
    command->add_option("text", options->text, "The text (default: standard input)");
    options->grille.addOptions(*command);
    command->add_flag("-l,--letters", options->letters,
                      "Keep letters only, in capitals; Ä, Ö, Ü, ß become AE, OE, UE, SS");
    CLI::Option* pad = command
                           ->add_option("--pad", options->pad,
                                        "Pad the cells the text does not reach with this "
                                        "character (with --letters: a capital A to Z)")
                           ->check(ValueChecks::utf8());
    command
        ->add_option("--pad-seed", options->padSeed,
                     "Seed of the random padding letters (default: drawn afresh)")
        ->check(ValueChecks::seed())
        ->excludes(pad);
    CLI::Option* square = command->add_flag(
        "--square", options->square, "Print the letter squares, coloured by grille position");
    command->add_flag("--json", options->json, "Print every result as JSON (holds the whole text)")
        ->excludes(square);
    options->color.addOption(*command);
    command->footer("Examples:\n"
                    "  morvalit-cli encrypt --standard 'KOMM UND BRING VELMO NACH TRELLINGEN'\n"
                    "  morvalit-cli encrypt --random 8 --seed 7 --letters --pad X < letter.txt\n"
                    "  morvalit-cli encrypt --key 1230 --direction ccw --square 'MEET ME AT NOON'");
    command->callback([options] { run(*options); });
}

} // namespace cli
