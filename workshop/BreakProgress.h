#pragma once
// The progress of a break under "Knacken", as the command line's progress line shows it: the
// bar (busy until the stage under way has a known total, then how far it has got) and the
// status line (time, keys tried, the stage and, once there is one, the best text so far with
// its figure, on one line), redrawn at most ten times a second, in a space that does not
// shrink until the search ends. Screen readers hear what announce() says, and during a search
// the status only when the best text has changed, at most once in kAnnounceSeconds.

#include "SearchControl.h"

#include <QObject>
#include <QString>

#include <string>

class QLabel;
class QProgressBar;

namespace workshop {

class BreakProgress : public QObject {
    Q_OBJECT

public:
    static constexpr double kAnnounceSeconds = 5;
    // Characters of the best text shown.
    static constexpr std::size_t kShownLength = 80;

    // Shows on bar and status, which stay their parent's.
    BreakProgress(QProgressBar* bar, QLabel* status, QObject* parent = nullptr);

    // A search begins, or has ended: full when it completed, else empty.
    void begin();
    void end(bool completed);
    void show(const breaker::Progress& progress);
    // Shows the text and says it to screen readers.
    void announce(const QString& text);

private:
    QString statusText(const breaker::Progress& progress) const;
    QString stageText(const breaker::Progress& progress) const;
    void showFraction(const breaker::Progress& progress);
    // Sets the text; during a search the status grows to hold it but does not shrink.
    void setStatus(const QString& text);

    QProgressBar* bar_;
    QLabel* status_;
    double drawnAt_ = 0;     // the search's seconds at the last redraw
    double announcedAt_ = 0; // and at the last announcement of the best text
    bool drawn_ = false;
    std::u32string announced_; // the best text last announced
};

} // namespace workshop
