// Runs the monkey through the workshop window, headless: WorkshopMonkeyTest [--seed N]
// [--events N]. A failure names the seed and the event; the same arguments replay the run up to
// it.

#include "WorkshopMonkey.h"

#include "Werkstatt.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QtTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Random input through the workshop window."));
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the run."),
                                        QStringLiteral("N"), QStringLiteral("20261216"));
    const QCommandLineOption eventsOption(QStringLiteral("events"),
                                          QStringLiteral("Number of events."), QStringLiteral("N"),
                                          QStringLiteral("2000"));
    parser.addOption(seedOption);
    parser.addOption(eventsOption);
    parser.process(application);
    bool seedOk = false;
    bool eventsOk = false;
    const std::uint32_t seed = parser.value(seedOption).toUInt(&seedOk);
    const long events = parser.value(eventsOption).toLong(&eventsOk);
    if (!seedOk || !eventsOk || events < 0) {
        std::fprintf(stderr, "WorkshopMonkeyTest: --seed and --events take whole numbers\n");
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

    WorkshopMonkey monkey(window, seed);
    for (long event = 1; event <= events; ++event) {
        const QString what = monkey.step();
        QCoreApplication::processEvents();
        QString failure = monkey.check();
        if (failure.isEmpty() && event == events) {
            failure = monkey.cancelBreak();
        }
        if (!failure.isEmpty()) {
            std::fprintf(stderr,
                         "monkey: seed %u, event %ld (%s): %s\nreplay: %s --seed %u --events %ld\n",
                         seed, event, qPrintable(what), qPrintable(failure), argv[0], seed, event);
            return 1;
        }
    }
    std::printf("monkey: seed %u, %ld events in the workshop, every invariant held\n", seed,
                events);
    return 0;
}
