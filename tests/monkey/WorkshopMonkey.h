#pragma once
// A seeded run of random user input through the workshop window: clicks, keys, typed and pasted
// text in its fields, breaks started and cancelled; checks the workshop's invariants after every
// event, among them that no text field changes but by the user's own edit of it or an explicit
// action (a button, an activation). The same seed replays the same events.

#include "Werkstatt.h"

#include "Grille.h"

#include <QPointer>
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
    // What the event may change: the field it edited, the grille (an edit in the grille panel,
    // whose fields show it), or anything (a button pressed, an item activated).
    struct Allowed {
        const QWidget* field = nullptr;
        bool grille = false;
        bool anything = false;
    };

    QString click();
    QString key();
    QString type();
    QString paste();
    QString startBreak();
    QString randomText(const QString& pool, int maxLength);
    QString checkGrille() const;
    QString checkTexts() const;
    QString checkUntouched() const;
    // What an event aimed at target may change; key: the key pressed, 0 for typed text.
    Allowed allowedFor(const QWidget* target, int key) const;
    QString fieldName(const QWidget* field) const;
    QStringList texts() const;
    QStringList messages() const;

    workshop::Werkstatt& window_;
    QRandomGenerator random_;
    QStringList textsBefore_;
    QStringList messagesBefore_;
    QList<QPointer<QWidget>> fields_; // every text field of the window
    QStringList fieldsBefore_;
    cipher::Grille grilleBefore_;
    Allowed allowed_;
    bool deleting_ = false;
    QString cancelFailure_;
};
