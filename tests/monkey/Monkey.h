#pragma once
// A seeded run of random user input through the real main window, checking the window's
// invariants after every event. The same seed replays the same events.

#include "Telvarin.h"
#include "Zustand.h"

#include <QRandomGenerator>
#include <QString>
#include <cstdint>

class Monkey {
public:
    Monkey(TTelvarin& window, grille::TZustand& state, std::uint32_t seed);

    // The next random event; returns what it did, for the failure report.
    QString Step();
    // An empty text when every invariant holds, else the one that failed.
    QString Check();

private:
    QString Click();
    QString Key();
    QString Type();
    QString Paste();
    QString HoldReturn();
    QWidget* KeyTarget() const;
    QString RandomText(int maxLength);

    TTelvarin& window_;
    grille::TZustand& state_;
    QRandomGenerator random_;
    int lastLength_;
};
