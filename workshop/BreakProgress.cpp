#include "BreakProgress.h"

#include "ProgressText.h"

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace workshop {

namespace {

constexpr double kRedrawSeconds = 0.1;
constexpr int kBarSteps = 1000;
// The status holds this many lines from the start of a search, and never fewer until its end,
// so that the layout below does not jump as the text changes.
constexpr int kReservedLines = 3;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

BreakProgress::BreakProgress(QProgressBar* bar, QLabel* status, QObject* parent)
    : QObject(parent), bar_(bar), status_(status) {
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    end(false);
}

void BreakProgress::begin() {
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * kReservedLines);
    bar_->setRange(0, 0);
    bar_->setValue(0);
    drawn_ = false;
    drawnAt_ = 0;
    announcedAt_ = 0;
    announced_.clear();
}

void BreakProgress::end(bool completed) {
    status_->setMinimumHeight(0);
    bar_->setRange(0, 1);
    bar_->setValue(completed ? 1 : 0);
}

void BreakProgress::show(const breaker::Progress& progress) {
    if (drawn_ && progress.seconds - drawnAt_ < kRedrawSeconds) {
        return;
    }
    drawn_ = true;
    drawnAt_ = progress.seconds;
    showFraction(progress);
    const QString text = statusText(progress);
    const std::u32string best = breaker::ProgressText::bestLine(progress, kShownLength);
    const bool heard = announced_.empty() || progress.seconds - announcedAt_ >= kAnnounceSeconds;
    if (!best.empty() && best != announced_ && heard) {
        announced_ = best;
        announcedAt_ = progress.seconds;
        announce(text);
        return;
    }
    // The accessible name stays the last announcement: setText is not heard.
    setStatus(text);
}

void BreakProgress::setStatus(const QString& text) {
    status_->setText(text);
    if (status_->minimumHeight() > 0) {
        status_->setMinimumHeight(
            std::max(status_->minimumHeight(), status_->heightForWidth(status_->width())));
    }
}

void BreakProgress::showFraction(const breaker::Progress& progress) {
    const std::optional<double> fraction = breaker::ProgressText::fraction(progress);
    if (!fraction) {
        bar_->setRange(0, 0);
        return;
    }
    bar_->setRange(0, kBarSteps);
    bar_->setValue(static_cast<int>(std::lround(*fraction * kBarSteps)));
}

void BreakProgress::announce(const QString& text) {
    setStatus(text);
    status_->setAccessibleName(text);
    QAccessibleEvent event(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString BreakProgress::statusText(const breaker::Progress& progress) const {
    QString text = tr("%1 s, %2 Schlüssel probiert, %3")
                       .arg(progress.seconds, 0, 'f', 1)
                       .arg(progress.keysTried)
                       .arg(stageText(progress));
    if (progress.haveBest) {
        text += tr("; bisher am besten (%1 Bit je Zeichen): %2")
                    .arg(progress.bitsPerCharacter, 0, 'f', 3)
                    .arg(fromUcs4(breaker::ProgressText::bestLine(progress, kShownLength)));
    }
    return text;
}

QString BreakProgress::stageText(const breaker::Progress& progress) const {
    using breaker::ProgressText;
    const breaker::SearchStage& stage = progress.stage;
    const QString direction = !stage.direction ? QString()
                              : *stage.direction == cipher::Direction::Clockwise
                                  ? tr(", im Uhrzeigersinn")
                                  : tr(", gegen den Uhrzeigersinn");
    const QString centre = !stage.centreOpen   ? QString()
                           : *stage.centreOpen ? tr(", Mitte offen")
                                               : tr(", Mitte geschlossen");
    const QString sides = (stage.sides.size() == 1 ? tr("Seite %1") : tr("Seiten %1"))
                              .arg(fromUtf8(ProgressText::sides(stage)));
    const QString done = fromUtf8(ProgressText::done(progress));
    switch (stage.kind) {
    case breaker::SearchStage::Kind::Exhaustive:
        return tr("Anordnung %1, %2%3%4: Schlüssel %5")
            .arg(fromUtf8(ProgressText::layouts(stage)), sides, direction, centre, done);
    case breaker::SearchStage::Kind::Annealing:
        return tr("Anordnungen %1, %2%3, simuliertes Abkühlen: Neustarts %4")
            .arg(fromUtf8(ProgressText::layouts(stage)), sides, direction, done);
    case breaker::SearchStage::Kind::Judging:
        return tr("die besten Schlüssel bewertet: %1").arg(done);
    }
    return {};
}

} // namespace workshop
