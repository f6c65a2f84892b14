#include "BreakCommand.h"

#include "BreakError.h"
#include "BreakModels.h"
#include "Breaker.h"
#include "ColorChoice.h"
#include "GrilleOptions.h"
#include "GrilleText.h"
#include "InputError.h"
#include "JsonOutput.h"
#include "ModelDirectory.h"
#include "Permutation.h"
#include "ProgressLine.h"
#include "TextInput.h"
#include "Utf8.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace cli {

namespace {

constexpr int kInterruptedStatus = 130;

std::atomic<bool> interruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void onInterrupt(int) {
    interruptRequested.store(true);
}

struct BreakOptions {
    std::optional<std::string> text;
    std::optional<int> side;
    std::optional<std::string> direction;
    std::string language = "de";
    std::optional<std::string> crib;
    std::size_t top = 3;
    std::uint64_t seed = breaker::kDefaultSeed;
    double timeLimit = 0;
    bool json = false;
    bool quiet = false;
    ColorChoice color;
};

breaker::BreakModels loadModels(const std::string& language, const std::u32string& ciphertext) {
    try {
        return breaker::BreakModels::load(breaker::ModelDirectory::find(), language, ciphertext);
    } catch (const breaker::BreakError& error) {
        throw InputError(error.what());
    }
}

// The plaintext, each character in the colour of the grille position that placed it.
std::string paintedPlaintext(const breaker::Candidate& candidate, const ColorChoice& color) {
    const cipher::Permutation permutation(candidate.grille, candidate.direction);
    std::string result;
    for (std::size_t i = 0; i < candidate.plaintext.size(); ++i) {
        result += color.paint(cipher::encodeUtf8(candidate.plaintext.substr(i, 1)),
                              permutation.positionOf(i % permutation.blockSize()));
    }
    return result;
}

void printText(const breaker::BreakResult& result, const ColorChoice& color) {
    std::size_t rank = 0;
    for (const auto& candidate : result.candidates) {
        char score[32];
        std::snprintf(score, sizeof score, "%.3f", candidate.bitsPerCharacter);
        std::cout << ++rank << ". " << score << " bits/char  side " << candidate.grille.side()
                  << "  key " << cipher::formatKey(candidate.grille) << "  "
                  << directionName(candidate.direction) << "\n   "
                  << paintedPlaintext(candidate, color) << "\n";
    }
}

void printJson(const breaker::BreakResult& result, const std::string& language) {
    Json candidates = Json::array();
    for (const auto& candidate : result.candidates) {
        candidates.push_back(Json{{"text", cipher::encodeUtf8(candidate.plaintext)},
                                  {"key", cipher::formatKey(candidate.grille)},
                                  {"side", candidate.grille.side()},
                                  {"direction", directionName(candidate.direction)},
                                  {"bits_per_char", candidate.bitsPerCharacter},
                                  {"turn_uncertain", candidate.rotationClose}});
    }
    JsonOutput::write(std::cout, Json{{"language", language},
                                      {"candidates", candidates},
                                      {"keys_tried", result.keysTried},
                                      {"interrupted", result.interrupted},
                                      {"timed_out", result.timedOut}});
}

void printNotes(const breaker::BreakResult& result) {
    if (!result.candidates.empty() && result.candidates.front().rotationClose) {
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

breaker::BreakRequest makeRequest(const BreakOptions& options, const std::u32string& ciphertext) {
    breaker::BreakRequest request;
    request.ciphertext = ciphertext;
    if (options.side) {
        request.sides = {*options.side};
    }
    if (options.direction) {
        request.direction = *options.direction == "cw" || *options.direction == "clockwise"
                                ? cipher::Direction::Clockwise
                                : cipher::Direction::Counterclockwise;
    }
    if (options.crib) {
        request.crib = cipher::decodeUtf8(*options.crib);
    }
    request.top = options.top;
    request.seed = options.seed;
    request.timeLimitSeconds = options.timeLimit;
    request.interrupt = &interruptRequested;
    return request;
}

void run(const BreakOptions& options) {
    interruptRequested.store(false);
    const auto previous = std::signal(SIGINT, onInterrupt);
    const std::u32string ciphertext = cipher::decodeUtf8(TextInput::read(options.text, std::cin));
    try {
        breaker::Breaker::sidesToSearch(
            ciphertext.size(), options.side ? std::vector<int>{*options.side} : std::vector<int>{});
    } catch (const breaker::BreakError& error) {
        throw InputError(error.what());
    }
    const breaker::BreakModels models = loadModels(options.language, ciphertext);
    if (options.language == breaker::BreakModels::kAuto && !options.json) {
        std::cerr << "morvalit-cli: language " << models.language
                  << " (chosen by the letter frequencies)\n";
    }
    breaker::BreakRequest request = makeRequest(options, ciphertext);
    request.model = models.model.get();
    request.judge = models.judge.get();
    ProgressLine progress(std::cerr, !options.quiet);
    request.onProgress = [&progress](const breaker::Progress& p) { progress.update(p); };

    breaker::BreakResult result;
    try {
        result = breaker::Breaker::run(request);
    } catch (const breaker::BreakError& error) {
        std::signal(SIGINT, previous);
        throw InputError(error.what());
    }
    std::signal(SIGINT, previous);
    progress.clear();
    if (options.json) {
        printJson(result, models.language);
    } else {
        printText(result, options.color);
    }
    printNotes(result);
    if (result.interrupted) {
        std::cout.flush();
        std::exit(kInterruptedStatus);
    }
}

} // namespace

void addBreakCommand(CLI::App& app) {
    auto options = std::make_shared<BreakOptions>();
    CLI::App* command =
        app.add_subcommand("break", "Find the grille and the plaintext of a ciphertext alone");
    command->add_option("ciphertext", options->text, "The ciphertext (default: standard input)");
    command
        ->add_option("-s,--size", options->side,
                     "Side of the grille (default: every side "
                     "whose square divides the length)")
        ->check(CLI::Range(cipher::Grille::minSide, cipher::Grille::maxSide));
    command
        ->add_option("-d,--direction", options->direction,
                     "Turn clockwise (cw) or counter-clockwise (ccw) (default: both)")
        ->transform(CLI::IsMember(
            {"cw", "ccw", "clockwise", "counterclockwise", "counter-clockwise"}, CLI::ignore_case));
    command
        ->add_option("-l,--lang", options->language,
                     "Language of the plaintext: " + breaker::ModelDirectory::knownList() +
                         ", or auto to choose among the installed models by the letter "
                         "frequencies")
        ->capture_default_str();
    command->add_option("--crib", options->crib, "A word known to stand in the plaintext");
    command->add_option("--top", options->top, "How many candidates to print")
        ->capture_default_str()
        ->check(CLI::Range(1, 100));
    command->add_option("--seed", options->seed, "Seed of the search, for a repeatable run")
        ->capture_default_str();
    command->add_option("--time", options->timeLimit, "Stop after this many seconds (0: no limit)")
        ->check(CLI::NonNegativeNumber);
    command->add_flag("--json", options->json, "Print the candidates as JSON");
    command->add_flag("-q,--quiet", options->quiet, "No progress line on standard error");
    options->color.addOption(*command);
    command->footer(
        "Each candidate's figure, by which they are ranked, is its decryption's cost in bits per "
        "character under the language model, an end that reads as padding priced as padding and "
        "unknown words counted against it; lower is likelier.\n\n"
        "Examples:\n"
        "  morvalit-cli break 'KROMEBMMRLI LON NGIUNND AGVEC NEH LT'\n"
        "  morvalit-cli encrypt --random 10 --seed 3 --letters < text.txt | morvalit-cli break\n"
        "  morvalit-cli break --lang en --size 8 --crib ATTACK --top 5 < ciphertext.txt\n"
        "  morvalit-cli break --json --time 10 < ciphertext.txt");
    command->callback([options] { run(*options); });
}

} // namespace cli
