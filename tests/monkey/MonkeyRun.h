#pragma once
// One monkey run: its command line (--seed N, --events N) and the loop that sends the events and
// checks the invariants after each. A failure names the seed and the event; the same arguments
// replay the run up to it.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QCoreApplication;

struct MonkeyRun {
    std::uint32_t seed = 0;
    long events = 0;

    // The run the application's arguments ask for; empty after one line on standard error when
    // they are not whole numbers.
    static std::optional<MonkeyRun> parse(QCoreApplication& application, const QString& description,
                                          const QString& defaultEvents);

    // step() sends one event and says what it was; check(event) gives a failure or an empty
    // text. Returns the exit status.
    int drive(const std::function<QString()>& step, const std::function<QString(long)>& check,
              const char* program, const char* where) const;
};
