// Morvalit: the turning-grille cipher shown in one window.

#include "Application.h"
#include "Telvarin.h"
#include "Translation.h"
#include "Werkstatt.h"
#include "ZufallsGenerator.h"
#include "Zustand.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The engine state and the generator exist for the whole run, outside the window.
grille::TZustand Zustand;
grille::TZufallsGenerator Zufall;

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

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("no graphical display: start Morvalit in a desktop session\n", stderr);
        return 1;
    }
    tk::Application::PrepareFonts();
    QApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--werkstatt") == 0) {
        workshop::Translation::install(application);
        workshop::Werkstatt werkstatt;
        werkstatt.show();
        return application.exec();
    }
    tk::Application::Initialize();
    TTelvarin Telvarin(Zustand, Zufall);
    Telvarin.Show();
    return application.exec();
}
