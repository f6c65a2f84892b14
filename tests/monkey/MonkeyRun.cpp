#include "MonkeyRun.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

std::optional<MonkeyRun> MonkeyRun::parse(QCoreApplication& application, const QString& description,
                                          const QString& defaultEvents) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the run."),
                                        QStringLiteral("N"), QStringLiteral("20261216"));
    const QCommandLineOption eventsOption(QStringLiteral("events"),
                                          QStringLiteral("Number of events."), QStringLiteral("N"),
                                          defaultEvents);
    parser.addOption(seedOption);
    parser.addOption(eventsOption);
    parser.process(application);
    bool seedOk = false;
    bool eventsOk = false;
    MonkeyRun run;
    run.seed = parser.value(seedOption).toUInt(&seedOk);
    run.events = parser.value(eventsOption).toLong(&eventsOk);
    if (!seedOk || !eventsOk || run.events < 0) {
        std::fprintf(stderr, "%s: --seed and --events take whole numbers\n",
                     qPrintable(QCoreApplication::applicationName()));
        return std::nullopt;
    }
    return run;
}

int MonkeyRun::drive(const std::function<QString()>& step,
                     const std::function<QString(long)>& check, const char* program,
                     const char* where) const {
    for (long event = 1; event <= events; ++event) {
        const QString what = step();
        QCoreApplication::processEvents();
        const QString failure = check(event);
        if (!failure.isEmpty()) {
            std::fprintf(stderr,
                         "monkey: seed %u, event %ld (%s): %s\nreplay: %s --seed %u --events %ld\n",
                         seed, event, qPrintable(what), qPrintable(failure), program, seed, event);
            return 1;
        }
    }
    std::printf("monkey: seed %u, %ld events%s, every invariant held\n", seed, events, where);
    return 0;
}
