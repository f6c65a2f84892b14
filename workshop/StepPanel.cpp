#include "StepPanel.h"

#include "CipherPanel.h"
#include "LetterSquare.h"
#include "LetterSquareView.h"
#include "StepSequence.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace workshop {

namespace {

constexpr int fastestMilliseconds = 200;
constexpr int slowestMilliseconds = 3000;

} // namespace

StepPanel::StepPanel(const CipherPanel& cipher, QWidget* parent)
    : QWidget(parent), cipher_(cipher) {
    build();
    connect(back_, &QPushButton::clicked, this, [this] { showStep(step_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showStep(step_ + 1); });
    connect(play_, &QPushButton::clicked, this, &StepPanel::togglePlay);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (step_ + 1 >= stepCount()) {
            togglePlay();
            return;
        }
        showStep(step_ + 1);
    });
    connect(square_, &QSpinBox::valueChanged, this,
            [this](int square) { showStep((square - 1) * StepSequence::positionCount); });
    connect(speed_, &QSlider::valueChanged, this, [this](int value) {
        timer_->setInterval(slowestMilliseconds + fastestMilliseconds - value);
    });
    reload();
}

void StepPanel::build() {
    view_ = new LetterSquareView;
    // Zoomed for the back row, the square keeps its size and scrolls.
    view_->setCellLines(3);
    view_->setScrolled(true);
    auto* viewArea = new QScrollArea(this);
    viewArea->setWidget(view_);
    viewArea->setWidgetResizable(true);
    viewArea->setFrameShape(QFrame::NoFrame);
    viewArea->setFocusPolicy(Qt::NoFocus);
    connect(view_, &SquareTable::focusCellMoved, viewArea, [viewArea](const QRect& cell) {
        viewArea->ensureVisible(cell.center().x(), cell.center().y(), cell.width(), cell.height());
    });
    back_ = new QPushButton(tr("◀ Z&urück"), this);
    back_->setShortcut(QKeySequence(Qt::Key_PageUp));
    next_ = new QPushButton(tr("&Weiter ▶"), this);
    next_->setShortcut(QKeySequence(Qt::Key_PageDown));
    play_ = new QPushButton(tr("&Abspielen"), this);
    play_->setCheckable(true);
    speed_ = new QSlider(Qt::Horizontal, this);
    speed_->setRange(fastestMilliseconds, slowestMilliseconds);
    speed_->setValue(slowestMilliseconds + fastestMilliseconds - 1000);
    speed_->setAccessibleName(tr("Geschwindigkeit"));
    square_ = new QSpinBox(this);
    square_->setRange(1, 1);
    square_->setAccessibleName(tr("Quadrat"));
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    timer_ = new QTimer(this);
    timer_->setInterval(1000);

    auto* speedLabel = new QLabel(tr("&Tempo:"), this);
    speedLabel->setBuddy(speed_);
    auto* squareLabel = new QLabel(tr("&Quadrat:"), this);
    squareLabel->setBuddy(square_);
    auto* controls = new QHBoxLayout;
    controls->addWidget(squareLabel);
    controls->addWidget(square_);
    controls->addWidget(back_);
    controls->addWidget(next_);
    controls->addWidget(play_);
    controls->addWidget(speedLabel);
    controls->addWidget(speed_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(viewArea, 1);
    layout->addLayout(controls);
}

int StepPanel::stepCount() const {
    const auto& run = cipher_.lastRun();
    return run ? static_cast<int>(run->squareCount()) * StepSequence::positionCount : 0;
}

void StepPanel::reload() {
    stopPlaying();
    showStep(0);
}

void StepPanel::showStep(int step) {
    const int count = stepCount();
    step_ = std::clamp(step, 0, std::max(count - 1, 0));
    back_->setEnabled(step_ > 0);
    next_->setEnabled(step_ + 1 < count);
    play_->setEnabled(count > 0);
    const int square = step_ / StepSequence::positionCount;
    {
        const QSignalBlocker quiet(square_);
        square_->setRange(1, std::max(count / StepSequence::positionCount, 1));
        square_->setValue(square + 1);
    }
    square_->setEnabled(count > 0);
    if (count == 0) {
        view_->setSquare(LetterSquare{1, std::u32string(1, U' '), {-1}});
        status_->setText(tr("Erst verschlüsseln oder entschlüsseln, dann hier Schritt für "
                            "Schritt ansehen."));
        return;
    }
    const cipher::Run& run = *cipher_.lastRun();
    const int position = step_ % StepSequence::positionCount;
    const auto index = static_cast<std::size_t>(square);
    view_->setSquare(LetterSquare::of(run, index));
    view_->setStep(StepSequence(run.permutation, run.filled(index)), position);
    status_->setText(describe(square, position));
    QAccessibleEvent event(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString StepPanel::describe(int square, int position) const {
    const cipher::Run& run = *cipher_.lastRun();
    const StepSequence steps(run.permutation, run.filled(static_cast<std::size_t>(square)));
    const auto taken = steps.takenCells(position).size();
    const QString what = run.way == cipher::Run::Way::Encrypt
                             ? tr("schreibt %n Zeichen", nullptr, int(taken))
                             : tr("liest %n Zeichen", nullptr, int(taken));
    return tr("Quadrat %1 von %2, Stellung %3 von 4: %4")
        .arg(square + 1)
        .arg(run.squareCount())
        .arg(position + 1)
        .arg(what);
}

void StepPanel::stopPlaying() {
    timer_->stop();
    play_->setChecked(false);
    play_->setText(tr("&Abspielen"));
}

void StepPanel::togglePlay() {
    if (timer_->isActive()) {
        stopPlaying();
        return;
    }
    if (step_ + 1 >= stepCount()) {
        showStep(0);
    }
    timer_->start();
    play_->setChecked(true);
    play_->setText(tr("&Anhalten"));
}

} // namespace workshop
