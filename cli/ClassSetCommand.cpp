#include "ClassSetCommand.h"

#include "ClassSet.h"
#include "DirectionOption.h"
#include "GrilleOptions.h"
#include "GrilleText.h"
#include "JsonOutput.h"
#include "MessageList.h"
#include "OutputError.h"
#include "Utf8.h"
#include "ValueChecks.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>

namespace cli {

namespace {

struct ClassSetOptions {
    int count = print::ClassSetSettings{}.count;
    int side = print::ClassSetSettings{}.side;
    DirectionOption direction;
    std::string kind = "decrypt";
    std::string lang = "de";
    std::optional<std::uint64_t> seed;
    std::optional<std::string> messages;
    bool spaces = false;
    std::optional<std::string> paper;
    std::string output;
    bool json = false;
};

// Qt draws text only with a QGuiApplication; the command line needs no screen for it. The
// application lives while the command runs.
std::unique_ptr<QGuiApplication> guiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes on the environment are no business of a command-line user.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::cerr << "morvalit-cli: " << text.toStdString() << '\n';
        }
    });
    static int argc = 1;
    static char name[] = "morvalit-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

print::ClassSetSettings settingsOf(const ClassSetOptions& options, std::uint64_t seed) {
    print::ClassSetSettings settings;
    settings.count = options.count;
    settings.side = options.side;
    settings.direction = options.direction.value().value_or(cipher::Direction::Clockwise);
    settings.kind = *print::kindNamed(QString::fromStdString(options.kind));
    settings.language = *print::languageNamed(QString::fromStdString(options.lang));
    settings.seed = seed;
    settings.lettersOnly = !options.spaces;
    settings.paper = options.paper ? *print::paperNamed(QString::fromStdString(*options.paper))
                                   : print::paperForLocale(QLocale::system());
    return settings;
}

std::string utf8(const std::u32string& text) {
    return cipher::encodeUtf8(text);
}

Json sheetJson(const print::ClassSetSheet& sheet) {
    Json messages = Json::array();
    Json texts = Json::array();
    Json ciphertexts = Json::array();
    for (std::size_t copy = 0; copy < sheet.messages.size(); ++copy) {
        messages.push_back(sheet.messages[copy].toStdString());
        texts.push_back(utf8(sheet.texts[copy]));
        ciphertexts.push_back(utf8(sheet.ciphertexts[copy]));
    }
    return Json{{"number", sheet.number},
                {"key", cipher::formatKey(sheet.grille)},
                {"pattern", patternRows(sheet.grille)},
                {"messages", messages},
                {"texts", texts},
                {"ciphertexts", ciphertexts},
                {"hint", sheet.hint.toStdString()}};
}

Json setJson(const print::ClassSet& set, const std::string& output) {
    const print::ClassSetSettings& settings = set.plan().settings();
    Json sheets = Json::array();
    for (const print::ClassSetSheet& sheet : set.plan().sheets()) {
        sheets.push_back(sheetJson(sheet));
    }
    return Json{{"output", output},
                {"count", settings.count},
                {"side", settings.side},
                {"direction", directionName(settings.direction)},
                {"kind", print::kindName(settings.kind).toStdString()},
                {"lang", print::languageName(settings.language).toStdString()},
                {"letters_only", settings.lettersOnly},
                {"paper", print::paperName(settings.paper).toStdString()},
                {"seed", settings.seed},
                {"cell_mm", set.cell()},
                {"pages", set.pageCount()},
                {"sheets", sheets}};
}

void run(const ClassSetOptions& options) {
    const std::unique_ptr<QGuiApplication> application = guiApplication();
    const std::uint64_t seed = options.seed ? *options.seed : freshSeed();
    const print::ClassSetSettings settings = settingsOf(options, seed);
    // The pages speak the messages' language; errors are the command line's English.
    const print::PrintLanguage pages = settings.language == print::MessageLanguage::German
                                           ? print::PrintLanguage::german()
                                           : print::PrintLanguage::english();
    const print::PrintLanguage errors = print::PrintLanguage::english();
    const print::MessageList messages =
        options.messages
            ? print::MessageList::fromFile(QString::fromStdString(*options.messages), errors)
            : print::MessageList::builtIn(settings.language);
    const print::ClassSet set(print::ClassSetPlan(settings, messages, errors), pages);
    set.writePdf(QString::fromStdString(options.output), errors);
    if (options.json) {
        JsonOutput::write(std::cout, setJson(set, options.output));
    } else {
        std::cout << options.output << ": " << settings.count << " cards of side " << settings.side
                  << ", " << options.kind << ", " << set.pageCount() << " pages, seed " << seed
                  << '\n';
    }
    OutputError::throwIfUnflushed(std::cout);
}

} // namespace

void addClassSetCommand(CLI::App& app) {
    auto options = std::make_shared<ClassSetOptions>();
    CLI::App* command = app.add_subcommand("class-set", kClassSetSummary);
    command->add_option("-o,--output", options->output, "The PDF file to write")->required();
    command
        ->add_option("--count", options->count,
                     "Number of cards (grilles), 1 to 60; a pair counts once (default: 30)")
        ->check(ValueChecks::wholeNumber(print::ClassSetSettings::minCount,
                                         print::ClassSetSettings::maxCount));
    command
        ->add_option("--side", options->side,
                     "Side of the grilles, 4 to 12; an odd side's centre is open (default: 6)")
        ->check(ValueChecks::wholeNumber(print::ClassSetSettings::minSide,
                                         print::ClassSetSettings::maxSide));
    options->direction.add(*command, "Turning direction: cw (default) or ccw");
    command
        ->add_option("--kind", options->kind,
                     "The exercise: decrypt (card and ciphertext square), encrypt (card, "
                     "message and empty square), partner (two pages per card, a message each, "
                     "to encrypt and exchange), break (ciphertext and a known word, no card) "
                     "(default: decrypt)")
        ->transform(CLI::IsMember({"decrypt", "encrypt", "partner", "break"}, CLI::ignore_case));
    command
        ->add_option("--lang", options->lang,
                     "Language of the built-in messages and of the pages: de or en (default: de)")
        ->transform(CLI::IsMember({"de", "en"}, CLI::ignore_case));
    command
        ->add_option("--messages", options->messages,
                     "A UTF-8 text file of your own messages, one per line, instead of the "
                     "built-in sentences; each must fit the grille")
        ->check(ValueChecks::utf8());
    command->add_flag("--spaces", options->spaces,
                      "Keep one space between words (default: letters only)");
    command
        ->add_option("--paper", options->paper,
                     "a4 or letter (default: by the locale, letter where it measures in inches)")
        ->transform(CLI::IsMember({"a4", "letter"}, CLI::ignore_case));
    command
        ->add_option("--seed", options->seed,
                     "Seed: the same settings and seed give the same set (default: drawn afresh "
                     "and printed on the answer sheet)")
        ->check(ValueChecks::seed());
    command->add_flag("--json", options->json,
                      "Also print the answer sheet as JSON: each card's key, pattern, messages "
                      "and ciphertexts");
    command->footer("Every card is printed true to size with a 50 mm scale bar: print the PDF "
                    "at 100 %, not fitted to the page.\n\n"
                    "Examples:\n"
                    "  morvalit-cli class-set --count 30 --side 6 --kind decrypt --lang de "
                    "--seed 7 -o klasse.pdf\n"
                    "  morvalit-cli class-set --count 12 --side 8 --kind partner --lang en "
                    "--paper letter -o pairs.pdf\n"
                    "  morvalit-cli class-set --count 5 --side 10 --messages own.txt --spaces "
                    "--json -o set.pdf > answers.json");
    command->callback([options] { run(*options); });
}

} // namespace cli
