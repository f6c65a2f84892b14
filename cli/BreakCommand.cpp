#include "BreakCommand.h"

#include "BreakError.h"
#include "BreakModels.h"
#include "BreakTexts.h"
#include "Breaker.h"
#include "ColorChoice.h"
#include "CommandRunner.h"
#include "DirectionOption.h"
#include "ExitRequest.h"
#include "GrilleOptions.h"
#include "GrilleText.h"
#include "InterruptGuard.h"
#include "JsonOutput.h"
#include "ModelDirectory.h"
#include "Permutation.h"
#include "ProgressLine.h"
#include "Utf8.h"
#include "ValueChecks.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

namespace cli {

namespace {

struct BreakOptions {
    BreakTexts::Options input;
    std::optional<int> side;
    DirectionOption direction;
    std::string language = "de";
    std::optional<std::string> crib;
    bool backwards = false;
    std::size_t top = 3;
    std::uint64_t seed = breaker::kDefaultSeed;
    double timeLimit = 0;
    bool json = false;
    bool quiet = false;
    ColorChoice color;
};

// What --lang takes: the known language codes and auto.
std::vector<std::string> languageChoices() {
    std::vector<std::string> choices(breaker::ModelDirectory::kLanguages.begin(),
                                     breaker::ModelDirectory::kLanguages.end());
    choices.emplace_back(breaker::BreakModels::kAuto);
    return choices;
}

// What stands between a message and its padding in a plaintext shown.
constexpr const char* kPaddingMark = " | ";

// A plaintext, each character in the colour of the grille position that placed it, the padding
// after messageLength characters set off by kPaddingMark.
std::string paintedPlaintext(const breaker::Candidate& candidate, const std::u32string& plaintext,
                             std::size_t messageLength, const ColorChoice& color) {
    const cipher::Permutation permutation(candidate.grille, candidate.direction);
    std::string result;
    const std::size_t length = plaintext.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i == messageLength && i > 0) {
            result += kPaddingMark;
        }
        const std::size_t read = candidate.backwards ? length - 1 - i : i; // in decryption order
        result += color.paint(cipher::encodeUtf8(plaintext.substr(i, 1)),
                              permutation.positionOf(read % permutation.blockSize()));
    }
    return result;
}

// The characters of a candidate's plaintext before its padding; all of them when unknown.
std::size_t messageLength(const breaker::Candidate& candidate, std::size_t text) {
    return text < candidate.messageLengths.size() ? candidate.messageLengths[text]
                                                  : candidate.plaintexts[text].size();
}

// Each text's plaintext on a line of its own, numbered when there are several.
void printPlaintexts(const breaker::Candidate& candidate, const ColorChoice& color) {
    const auto& plaintexts = candidate.plaintexts;
    const int width = static_cast<int>(std::to_string(plaintexts.size()).size());
    for (std::size_t i = 0; i < plaintexts.size(); ++i) {
        std::cout << "   ";
        if (plaintexts.size() > 1) {
            std::cout << std::setw(width) << i + 1 << ": ";
        }
        std::cout << paintedPlaintext(candidate, plaintexts[i], messageLength(candidate, i), color)
                  << "\n";
    }
}

void printText(const breaker::BreakResult& result, const ColorChoice& color) {
    std::size_t rank = 0;
    for (const auto& candidate : result.candidates) {
        char score[32];
        std::snprintf(score, sizeof score, "%.3f", candidate.bitsPerCharacter);
        std::cout << ++rank << ". " << score << " bits/char  side " << candidate.grille.side()
                  << "  key " << cipher::formatKey(candidate.grille) << "  "
                  << directionName(candidate.direction)
                  << (candidate.backwards ? "  written backwards" : "") << "\n";
        printPlaintexts(candidate, color);
    }
}

void printJson(const breaker::BreakResult& result, const std::string& language) {
    Json candidates = Json::array();
    for (const auto& candidate : result.candidates) {
        Json plaintexts = Json::array();
        Json messageLengths = Json::array();
        for (std::size_t i = 0; i < candidate.plaintexts.size(); ++i) {
            plaintexts.push_back(cipher::encodeUtf8(candidate.plaintexts[i]));
            messageLengths.push_back(messageLength(candidate, i));
        }
        candidates.push_back(Json{{"text", cipher::encodeUtf8(candidate.plaintext)},
                                  {"plaintexts", plaintexts},
                                  {"message_lengths", messageLengths},
                                  {"key", cipher::formatKey(candidate.grille)},
                                  {"side", candidate.grille.side()},
                                  {"direction", directionName(candidate.direction)},
                                  {"bits_per_char", candidate.bitsPerCharacter},
                                  {"turn_uncertain", candidate.rotationClose},
                                  {"backwards", candidate.backwards}});
    }
    JsonOutput::write(std::cout, Json{{"language", language},
                                      {"candidates", candidates},
                                      {"keys_tried", result.keysTried},
                                      {"interrupted", result.interrupted},
                                      {"timed_out", result.timedOut}});
}

void printNotes(const breaker::BreakResult& result, bool withCrib) {
    if (result.candidates.empty()) {
        std::cerr << "morvalit-cli: nothing found: ";
        if (result.interrupted) {
            std::cerr << "the search was interrupted before it found a candidate\n";
        } else if (withCrib) {
            std::cerr << "no decryption" << (result.timedOut ? " found in time" : "")
                      << " holds the crib\n";
        } else {
            std::cerr << "the search ran out of time before it scored a key\n";
        }
        return;
    }
    if (result.candidates.front().rotationClose) {
        std::cerr << "morvalit-cli: quarter turns of the best grille score too close to tell "
                     "apart; each is shown\n";
    }
    if (result.timedOut) {
        std::cerr << "morvalit-cli: time limit reached; these are the best keys so far\n";
    }
    if (result.interrupted) {
        std::cerr << "morvalit-cli: interrupted; these are the best keys so far\n";
    }
}

breaker::BreakPlan plan(const BreakOptions& options, BreakTexts texts) {
    breaker::BreakOptions asked;
    asked.names = std::move(texts.names);
    if (options.side) {
        asked.sides = {*options.side};
    } else if (texts.squareSide != 0) {
        asked.sides = {static_cast<int>(texts.squareSide)};
    }
    asked.direction = options.direction.value();
    if (options.crib) {
        asked.crib = cipher::decodeUtf8(*options.crib);
    }
    asked.backwards = options.backwards;
    return breaker::BreakPlan::inspect(std::move(texts.cells), asked);
}

breaker::BreakRequest makeRequest(const BreakOptions& options, const breaker::BreakModels& models,
                                  const std::atomic<bool>& interrupt) {
    breaker::BreakRequest request;
    request.model = models.model.get();
    request.judge = models.judge.get();
    request.spacedModel = models.spacedModel.get();
    request.wordPairs = models.wordPairs.get();
    request.settings = breaker::JudgeSettings::of(models.language);
    request.top = options.top;
    request.seed = options.seed;
    request.timeLimitSeconds = options.timeLimit;
    request.interrupt = &interrupt;
    return request;
}

// The candidates of both readings of one ciphertext, cheapest first, as many as the longer list.
void mergeReadings(breaker::BreakResult& result, breaker::BreakResult other) {
    const std::size_t shown = std::max(result.candidates.size(), other.candidates.size());
    for (auto& candidate : other.candidates) {
        result.candidates.push_back(std::move(candidate));
    }
    std::stable_sort(result.candidates.begin(), result.candidates.end(),
                     [](const breaker::Candidate& a, const breaker::Candidate& b) {
                         return a.bitsPerCharacter < b.bitsPerCharacter;
                     });
    result.candidates.resize(shown);
    result.interrupted = result.interrupted || other.interrupted;
    result.timedOut = result.timedOut || other.timedOut;
    result.keysTried += other.keysTried;
}

// The plan of the ciphertext as typed, every character a cell, when it fits what is asked.
std::optional<breaker::BreakPlan> planAsTyped(const BreakOptions& options,
                                              const std::u32string& typed) {
    if (typed.empty()) {
        return std::nullopt;
    }
    BreakTexts texts;
    texts.cells = {typed};
    texts.names = {std::string()};
    try {
        std::optional<breaker::BreakPlan> planned(plan(options, std::move(texts)));
        std::cerr << "morvalit-cli: as typed, " << typed.size()
                  << " characters fit a square too: both readings are broken\n";
        return planned;
    } catch (const breaker::BreakError&) {
        return std::nullopt; // the side asked for, say, fits only the reading as printed
    }
}

// The ciphertext as typed broken as the one read as printed was, its candidates merged.
void breakAsTyped(const breaker::BreakPlan& typed, const breaker::BreakPlan& printed,
                  const breaker::BreakModels& models, const breaker::BreakRequest& request,
                  const std::atomic<bool>& interrupt, breaker::BreakResult& result) {
    breaker::BreakModels other;
    breaker::BreakRequest asTyped = request;
    if (typed.withWordSpaces() != printed.withWordSpaces()) {
        other = breaker::BreakModels::load(breaker::ModelDirectory::find(), models.language,
                                           typed.withWordSpaces(), &interrupt);
        asTyped.model = other.model.get();
        asTyped.judge = other.judge.get();
        asTyped.spacedModel = other.spacedModel.get();
        asTyped.wordPairs = other.wordPairs.get();
    }
    mergeReadings(result, breaker::Breaker::run(typed, asTyped));
}

// The texts are planned, and refused when they cannot be broken, before a model is loaded.
void run(const BreakOptions& options) {
    const InterruptGuard guard;
    BreakTexts texts = BreakTexts::read(options.input, guard.flag());
    const std::u32string alsoAsTyped = texts.alsoAsTyped;
    const breaker::BreakPlan planned = plan(options, std::move(texts));
    const std::optional<breaker::BreakPlan> typed = planAsTyped(options, alsoAsTyped);
    const breaker::BreakModels models = breaker::BreakModels::load(
        breaker::ModelDirectory::find(), options.language, planned, &guard.flag());
    if (options.language == breaker::BreakModels::kAuto && !options.json) {
        std::cerr << "morvalit-cli: language " << models.language
                  << " (guessed from the ciphertext)\n";
    }
    breaker::BreakRequest request = makeRequest(options, models, guard.flag());
    ProgressLine progress(std::cerr, !options.quiet);
    request.onProgress = [&progress](const breaker::Progress& p) { progress.update(p); };

    breaker::BreakResult result = breaker::Breaker::run(planned, request);
    if (typed && !result.interrupted) {
        breakAsTyped(*typed, planned, models, request, guard.flag(), result);
    }
    progress.clear();
    if (options.json) {
        printJson(result, models.language);
    } else {
        printText(result, options.color);
    }
    printNotes(result, options.crib.has_value());
    if (result.interrupted) {
        throw ExitRequest(interrupted);
    }
    if (result.candidates.empty()) {
        throw ExitRequest(nothingFound);
    }
}

} // namespace

void addBreakCommand(CLI::App& app) {
    auto options = std::make_shared<BreakOptions>();
    CLI::App* command = app.add_subcommand(
        "break", "Find the grille and the plaintext of one or more ciphertexts alone");
    command->add_option("ciphertext", options->input.arguments,
                        "The ciphertext, or several of one grille broken together (default: "
                        "standard input)");
    CLI::Option* files =
        command
            ->add_option("--file", options->input.files,
                         "Read a ciphertext from each file; several are broken together")
            ->type_name("FILE");
    command->get_option("ciphertext")->excludes(files);
    const CLI::Validator side = ValueChecks::wholeNumber(2, 100);
    command
        ->add_option("--side", options->side,
                     "Side of the grille, 2 to 100 (default: every side whose square divides the "
                     "length)")
        ->check(side);
    command->add_option("--size", options->side)->check(side)->group(""); // the former name
    options->direction.add(*command,
                           "Turn clockwise (cw) or counter-clockwise (ccw) (default: both)");
    command
        ->add_option("--lang", options->language,
                     "Language of the plaintext: " + breaker::ModelDirectory::knownList() +
                         ", or auto to choose among the installed models by the letter "
                         "frequencies")
        ->transform(CLI::IsMember(languageChoices(), CLI::ignore_case))
        ->capture_default_str();
    command->add_option("--crib", options->crib, "A word known to stand in the plaintext")
        ->check(ValueChecks::utf8());
    command->add_flag("--backwards", options->backwards,
                      "Also try a plaintext written backwards before encryption");
    command->add_option("--top", options->top, "How many candidates to print, 1 to 100")
        ->capture_default_str()
        ->check(ValueChecks::wholeNumber(1, 100));
    command->add_option("--seed", options->seed, "Seed of the search, for a repeatable run")
        ->capture_default_str()
        ->check(ValueChecks::seed());
    command
        ->add_option("--time", options->timeLimit,
                     "Stop after this many seconds, at most a year (0: no limit)")
        ->check(ValueChecks::seconds());
    CLI::Option* eachLine =
        command->add_flag("--each-line", options->input.eachLine,
                          "Each non-blank line of the input is a ciphertext of its own; all are "
                          "broken together");
    CLI::Option* square =
        command
            ->add_flag("--square", options->input.square,
                       "The ciphertext is uncoloured letter squares, as encrypt --square writes "
                       "them: line breaks between rows are dropped")
            ->excludes(eachLine);
    CLI::Option* keepSpaces = command->add_flag(
        "--keep-spaces", options->input.keepSpaces,
        "Read every space and line break as a cell, also where they look like the spaces "
        "between printed groups or rows");
    CLI::Option* letters =
        command->add_flag("--letters", options->input.letters,
                          "Read only the letters, in capitals, as encrypt --letters writes them");
    command
        ->add_flag("--side-by-side", options->input.sideBySide,
                   "The ciphertext is squares printed side by side, each line one row of each "
                   "square: every group is a row, the groups the rows of the squares in turn; "
                   "each square is a ciphertext, all broken together")
        ->excludes(keepSpaces)
        ->excludes(letters)
        ->excludes(square);
    command->add_flag("--json", options->json, "Print the candidates as JSON");
    command->add_flag("-q,--quiet", options->quiet, "No progress line on standard error");
    options->color.addOption(*command);
    command->footer(
        "A ciphertext typed as printed: when the groups between spaces and line breaks all have "
        "one length (the last may be shorter), the spaces and line breaks are dropped; "
        "otherwise, when the lines all have one length (the last may be shorter), the line "
        "breaks are dropped; otherwise every character is a cell. White space is dropped only "
        "where the text without it fits a square; where only the text as typed fits one, its "
        "spaces are cells. Standard error says what was "
        "dropped; --keep-spaces reads every character. Squares printed side by side, as books "
        "print a long cryptogram (each line one row of each square), are read with "
        "--side-by-side: each square is a ciphertext, all are broken together at the squares' "
        "side; standard error suggests it when the lines look so.\n\n"
        "Each candidate's figure, by which they are ranked, is its decryption's cost in bits per "
        "character under the language model, read as a message (from a word start to a whole "
        "word, then nothing or padding; a random cut costs more) with unknown words counted "
        "against it; lower is likelier. Where the message ends in padding, the padding is shown "
        "after \" | \" (in JSON, message_lengths gives each plaintext's characters before its "
        "padding). With --crib every candidate holds the word (given --time, the search starts "
        "again with other seeds until one does or the time is up); a crib whose letters no "
        "ciphertext holds is refused; when no candidate holds it, the exit status is 3.\n\n"
        "Several ciphertexts written with one grille are broken together, so that messages too "
        "short to break alone fall together: give them as arguments, with --file (one "
        "ciphertext per file) or with --each-line (one per non-blank line). Only the sides that "
        "fit every text are searched; each text is judged as a message of its own and the "
        "figure is over all of them; a crib must stand in one of them. Each candidate shows "
        "each text's plaintext on a numbered line; in JSON, \"plaintexts\" holds them one by "
        "one and \"text\" all of them joined in order.\n\n"
        "Examples:\n"
        "  morvalit-cli break 'KROMEBMMRLI LON NGIUNND AGVEC NEH LT'\n"
        "  morvalit-cli encrypt --random 10 --seed 3 --letters < text.txt | morvalit-cli break\n"
        "  morvalit-cli break --lang en --side 8 --crib ATTACK --top 5 < ciphertext.txt\n"
        "  morvalit-cli break --json --time 10 < ciphertext.txt\n"
        "  morvalit-cli break --file monday.txt tuesday.txt wednesday.txt\n"
        "  morvalit-cli break --each-line < messages.txt\n"
        "  morvalit-cli break --lang fr --backwards --side-by-side < cryptogram.txt\n"
        "\n"
        "Exit status:\n"
        "  0 candidates found, 1 bad input, 2 usage error, 3 nothing found before the time\n"
        "  limit, 130 interrupted by Ctrl+C (while reading, or searching: the best keys so far\n"
        "  are printed).");
    command->callback([options] { run(*options); });
}

} // namespace cli
