// Runs the monkey through the workshop window, headless: WorkshopMonkeyTest [--seed N]
// [--events N]. A failure names the seed and the event; the same arguments replay the run up to
// it.

#include "MonkeyRun.h"
#include "WorkshopMonkey.h"

#include "Werkstatt.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The zoom the monkey chooses is remembered here, not in the user's settings.
    const QTemporaryDir settings;
    if (!settings.isValid()) {
        std::fprintf(stderr, "WorkshopMonkeyTest: no temporary folder for the settings\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    const auto run =
        MonkeyRun::parse(application, QStringLiteral("Random input through the workshop window."),
                         QStringLiteral("2000"));
    if (!run) {
        return 2;
    }

    workshop::Werkstatt window;
    window.resize(1000, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "WorkshopMonkeyTest: the window never became active\n");
        return 1;
    }

    WorkshopMonkey monkey(window, run->seed);
    const long last = run->events;
    return run->drive([&monkey] { return monkey.step(); },
                      [&monkey, last](long event) {
                          QString failure = monkey.check();
                          if (failure.isEmpty() && event == last) {
                              failure = monkey.cancelBreak();
                          }
                          return failure;
                      },
                      argv[0], " in the workshop");
}
