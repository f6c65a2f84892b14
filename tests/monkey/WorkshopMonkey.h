#pragma once
// A seeded run of random user input through the workshop window: clicks, keys, typed and pasted
// text in its fields, breaks started and cancelled; checks the workshop's invariants after every
// event. The same seed replays the same events.

#include "Werkstatt.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <cstdint>

class WorkshopMonkey {
public:
    WorkshopMonkey(workshop::Werkstatt& window, std::uint32_t seed);

    // The next random event; returns what it did, for the failure report.
    QString step();
    // An empty text when every invariant holds, else the one that failed.
    QString check() const;
    // Cancels a running break; the failure when it did not end within 100 ms.
    QString cancelBreak();

private:
    QString click();
    QString key();
    QString type();
    QString paste();
    QString startBreak();
    QString randomText(const QString& pool, int maxLength);
    QString checkGrille() const;
    QString checkTexts() const;
    QStringList texts() const;
    QStringList messages() const;

    workshop::Werkstatt& window_;
    QRandomGenerator random_;
    QStringList textsBefore_;
    QStringList messagesBefore_;
    bool deleting_ = false;
    QString cancelFailure_;
};
