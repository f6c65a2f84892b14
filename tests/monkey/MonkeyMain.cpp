// Runs the monkey through the real window, headless: MonkeyTest [--seed N] [--events N].
// A failure names the seed and the event; the same arguments replay the run up to it.

#include "Application.h"
#include "Monkey.h"
#include "Telvarin.h"
#include "ZufallsGenerator.h"
#include "Zustand.h"

#include <QApplication>
#include <QCommandLineParser>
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
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Random input through the Morvalit window."));
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the run."),
                                        QStringLiteral("N"), QStringLiteral("20261216"));
    const QCommandLineOption eventsOption(QStringLiteral("events"),
                                          QStringLiteral("Number of events."), QStringLiteral("N"),
                                          QStringLiteral("20000"));
    parser.addOption(seedOption);
    parser.addOption(eventsOption);
    parser.process(application);
    bool seedOk = false;
    bool eventsOk = false;
    const std::uint32_t seed = parser.value(seedOption).toUInt(&seedOk);
    const long events = parser.value(eventsOption).toLong(&eventsOk);
    if (!seedOk || !eventsOk || events < 0) {
        std::fprintf(stderr, "MonkeyTest: --seed and --events take whole numbers\n");
        return 2;
    }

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
    for (long event = 1; event <= events; ++event) {
        const QString what = monkey.Step();
        QCoreApplication::processEvents();
        const QString failure = monkey.Check();
        if (!failure.isEmpty()) {
            std::fprintf(stderr,
                         "monkey: seed %u, event %ld (%s): %s\nreplay: %s --seed %u --events %ld\n",
                         seed, event, qPrintable(what), qPrintable(failure), argv[0], seed, event);
            return 1;
        }
    }
    std::printf("monkey: seed %u, %ld events, every invariant held\n", seed, events);
    return 0;
}
