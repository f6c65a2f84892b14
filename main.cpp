// Morvalit: the turning-grille cipher shown in one window.

#include "Application.h"
#include "Telvarin.h"
#include "ZufallsGenerator.h"
#include "Zustand.h"

#include <QApplication>

namespace {

// The engine state and the generator exist for the whole run, outside the window.
grille::TZustand Zustand;
grille::TZufallsGenerator Zufall;

} // namespace

int main(int argc, char* argv[]) {
    tk::Application::PrepareFonts();
    QApplication application(argc, argv);
    tk::Application::Initialize();
    TTelvarin Telvarin(Zustand, Zufall);
    Telvarin.Show();
    return application.exec();
}
