// Morvalit: the turning-grille cipher shown in one window.

#include "Application.h"
#include "Telvarin.h"
#include "Werkstatt.h"
#include "ZufallsGenerator.h"
#include "Zustand.h"

#include <QApplication>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The engine state and the generator exist for the whole run, outside the window.
grille::TZustand Zustand;
grille::TZufallsGenerator Zufall;

constexpr const char* Usage =
    "Usage: morvalit [--werkstatt] [--help] [--version]\n"
    "Shows in a window (German texts) how the turning grille (Fleissner grille) encrypts a\n"
    "text: the grille, the letter square, each letter coloured by the grille position that\n"
    "placed it.\n"
    "\n"
    "  --werkstatt  open the workshop: own grilles, decrypting, the four turns step by step,\n"
    "               breaking and a printable grille\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "morvalit-cli encrypts, decrypts and breaks turning-grille ciphers on the command line.\n";

// Without a chosen platform and without an X or Wayland display Qt would abort.
bool HasDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

bool WriteAndExit(const char* text) {
    return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0;
}

// Answers --help and --version without a display; false when neither was asked for.
bool AnswersQuestion(int argc, char* argv[], int& status) {
    for (int i = 1; i < argc; ++i) {
        const char* text = nullptr;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            text = Usage;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            text = "morvalit " MORVALIT_VERSION "\n";
        }
        if (text != nullptr) {
            status = WriteAndExit(text) ? 0 : 1;
            if (status != 0) {
                std::fputs("morvalit: cannot write to standard output\n", stderr);
            }
            return true;
        }
    }
    return false;
}

// What Qt says while its platform starts is held back: when the platform cannot start, as with
// an unreachable display, Qt ends the program, and one line says why instead of Qt's advice to
// reinstall.
QStringList& StartMessages() {
    static QStringList messages;
    return messages;
}

void OnStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "morvalit: the graphical display%s%s could not be opened\n",
                     display != nullptr ? " " : "", display != nullptr ? display : "");
        std::_Exit(1);
    }
    if (type != QtDebugMsg) {
        StartMessages().append(message);
    }
}

void ReleaseStartMessages(QtMessageHandler previous) {
    qInstallMessageHandler(previous);
    for (const QString& message : StartMessages()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    StartMessages().clear();
}

} // namespace

int main(int argc, char* argv[]) {
    int status = 0;
    if (AnswersQuestion(argc, argv, status)) {
        return status;
    }
    if (!HasDisplay()) {
        std::fputs("no graphical display: start Morvalit in a desktop session\n", stderr);
        return 1;
    }
    tk::Application::PrepareFonts();
    const QtMessageHandler previous = qInstallMessageHandler(OnStartMessage);
    QApplication application(argc, argv);
    ReleaseStartMessages(previous);
    if (argc == 2 && std::strcmp(argv[1], "--werkstatt") == 0) {
        workshop::Werkstatt werkstatt;
        werkstatt.show();
        return application.exec();
    }
    tk::Application::Initialize();
    TTelvarin Telvarin(Zustand, Zufall);
    Telvarin.Show();
    return application.exec();
}
