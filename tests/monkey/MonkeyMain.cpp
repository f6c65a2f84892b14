// Runs the monkey through the real window, headless: MonkeyTest [--seed N] [--events N].
// A failure names the seed and the event; the same arguments replay the run up to it.

#include "Application.h"
#include "Monkey.h"
#include "MonkeyRun.h"
#include "Telvarin.h"
#include "ZufallsGenerator.h"
#include "Zustand.h"

#include <QApplication>
#include <QtTest>
#include <cstdio>

namespace {

QtMessageHandler standardHandler = nullptr;

// The headless platform cannot pass size hints on and says so at every resize.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (standardHandler != nullptr && !message.contains(QLatin1String("propagateSizeHints"))) {
        standardHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    standardHandler = qInstallMessageHandler(QuietHandler);
    QApplication application(argc, argv);
    const auto run =
        MonkeyRun::parse(application, QStringLiteral("Random input through the Morvalit window."),
                         QStringLiteral("20000"));
    if (!run) {
        return 2;
    }
    const std::uint32_t seed = run->seed;

    tk::Application::Initialize();
    grille::TZustand state;
    grille::TZufallsGenerator random(seed);
    TTelvarin window(state, random);
    window.Show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "MonkeyTest: the window never became active\n");
        return 1;
    }

    Monkey monkey(window, state, seed);
    return run->drive([&monkey] { return monkey.Step(); },
                      [&monkey](long) { return monkey.Check(); }, argv[0], "");
}
