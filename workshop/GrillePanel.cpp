#include "GrillePanel.h"

#include "GrilleView.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace workshop {

namespace {

// The editor's sides; the command line goes further, but beyond 20 cells become too small.
constexpr int largestSide = 20;
constexpr quint64 largestSeed = 999999;

QLabel* messageLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    return label;
}

QString cellName(cipher::Cell cell) {
    return GrillePanel::tr("Zeile %1, Spalte %2").arg(cell.row + 1).arg(cell.column + 1);
}

} // namespace

GrillePanel::GrillePanel(QWidget* parent) : QWidget(parent) {
    build();
    connectControls();
    showGrille(nullptr);
}

void GrillePanel::build() {
    view_ = new GrilleView(editor_, this);
    side_ = new QSpinBox(this);
    side_->setRange(cipher::Grille::minSide, largestSide);
    key_ = new QLineEdit(this);
    key_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    pattern_ = new QPlainTextEdit(this);
    pattern_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    pattern_->setTabChangesFocus(true);
    pattern_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Room for a standard grille's rows; the rest of the height goes to the grille view.
    pattern_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    pattern_->setMaximumHeight(pattern_->fontMetrics().lineSpacing() * 8 +
                               2 * pattern_->frameWidth() +
                               static_cast<int>(pattern_->document()->documentMargin() * 2));
    keyMessage_ = messageLabel(this);
    patternMessage_ = messageLabel(this);
    count_ = new QLabel(this);
    seed_ = new QLabel(this);
    seed_->setWordWrap(true);
    seed_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    direction_ = new QComboBox(this);
    direction_->addItems({tr("im Uhrzeigersinn"), tr("gegen den Uhrzeigersinn")});
    standard_ = new QPushButton(tr("&Standardschablone"), this);
    random_ = new QPushButton(tr("&Zufallsschablone"), this);

    auto* form = new QFormLayout;
    form->addRow(tr("S&eite:"), side_);
    form->addRow(tr("Dreh&richtung:"), direction_);
    form->addRow(tr("S&chlüssel:"), key_);
    form->addRow(QString(), keyMessage_);
    form->addRow(tr("&Muster:"), pattern_);
    form->addRow(QString(), patternMessage_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(standard_);
    buttons->addWidget(random_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(count_);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(seed_);
    setTabOrder(side_, direction_);
    setTabOrder(direction_, view_);
    setTabOrder(view_, key_);
    setTabOrder(key_, pattern_);
    setTabOrder(pattern_, standard_);
    setTabOrder(standard_, random_);
}

void GrillePanel::connectControls() {
    connect(view_, &SquareTable::cellActivated, this, &GrillePanel::toggleCell);
    connect(key_, &QLineEdit::textEdited, this, &GrillePanel::keyEdited);
    connect(pattern_, &QPlainTextEdit::textChanged, this, &GrillePanel::patternEdited);
    connect(side_, &QSpinBox::valueChanged, this, &GrillePanel::sideChosen);
    connect(direction_, &QComboBox::currentIndexChanged, this, [this](int index) {
        editor_.setDirection(index == 0 ? cipher::Direction::Clockwise
                                        : cipher::Direction::Counterclockwise);
        emit grilleChanged();
    });
    connect(standard_, &QPushButton::clicked, this, [this] {
        editor_.useStandard();
        showGrille(nullptr);
    });
    connect(random_, &QPushButton::clicked, this, [this] {
        editor_.useRandom(side_->value(),
                          QRandomGenerator::global()->bounded(quint64{largestSeed + 1}));
        showGrille(nullptr);
    });
}

void GrillePanel::setGrille(const cipher::Grille& grille, cipher::Direction direction) {
    editor_.setGrille(grille);
    editor_.setDirection(direction);
    showGrille(nullptr);
}

void GrillePanel::toggleCell(int row, int column) {
    if (editor_.toggle({row, column})) {
        showGrille(nullptr);
    }
}

void GrillePanel::keyEdited() {
    const auto fault = editor_.applyKey(key_->text().toStdString());
    keyMessage_->setText(fault ? describe(*fault) : QString());
    if (!fault) {
        showGrille(key_);
    }
}

void GrillePanel::patternEdited() {
    const auto fault = editor_.applyPattern(pattern_->toPlainText().toStdString());
    patternMessage_->setText(fault ? describe(*fault) : QString());
    if (!fault) {
        showGrille(pattern_);
    }
}

void GrillePanel::sideChosen(int side) {
    if (side != editor_.side()) {
        editor_.setSide(side);
        showGrille(side_);
    }
}

void GrillePanel::showGrille(const QWidget* typing) {
    if (typing != side_) {
        const QSignalBlocker blocker(side_);
        side_->setMaximum(std::max(largestSide, editor_.side()));
        side_->setValue(editor_.side());
    }
    {
        const QSignalBlocker blocker(direction_);
        direction_->setCurrentIndex(editor_.direction() == cipher::Direction::Clockwise ? 0 : 1);
    }
    if (typing != key_) {
        key_->setText(QString::fromStdString(editor_.key()));
        keyMessage_->clear();
    }
    if (typing != pattern_) {
        const QSignalBlocker blocker(pattern_);
        QString pattern = QString::fromStdString(editor_.patternLine());
        pattern_->setPlainText(pattern.replace(u'/', u'\n'));
        patternMessage_->clear();
    }
    const cipher::Grille& grille = editor_.grille();
    count_->setText(tr("%1 von %2 Löchern – %3")
                        .arg(grille.holeCount())
                        .arg(grille.orbitCount())
                        .arg(grille.complete() ? tr("vollständig") : tr("unvollständig")));
    const auto seed = editor_.seed();
    seed_->setText(seed ? tr("Zufallsschablone mit Startwert %1; wieder zu erzeugen mit "
                             "„morvalit-cli random %2 --seed %1“")
                              .arg(*seed)
                              .arg(editor_.side())
                        : QString());
    view_->refresh();
    emit grilleChanged();
}

QString GrillePanel::describe(const TextFault& fault) {
    const QString character = QString::fromStdString(fault.character);
    switch (fault.kind) {
    case TextFault::Kind::KeyLength:
        return tr("Ein Schlüssel hat 4, 9, 16 … (gerade Seite) oder 3, 7, 13 … Zeichen "
                  "(ungerade Seite), dieser hat %1.")
            .arg(fault.length);
    case TextFault::Kind::KeyCharacter:
        return tr("Zeichen %1 ist „%2“, erlaubt sind die Ziffern 0 bis 3 und „-“.")
            .arg(fault.position)
            .arg(character);
    case TextFault::Kind::KeyCentre:
        return tr("Das letzte Zeichen steht für die Mitte und ist „%1“, erlaubt sind „0“ "
                  "(offen) und „-“ (geschlossen).")
            .arg(character);
    case TextFault::Kind::PatternCharacter:
        return tr("Zeile %1, Spalte %2: „%3“ ist weder „O“ (Loch) noch „#“ (geschlossen).")
            .arg(fault.line)
            .arg(fault.column)
            .arg(character);
    case TextFault::Kind::PatternWidth:
        return tr("Zeile %1 hat %2 Zellen, Zeile 1 aber %3.")
            .arg(fault.line)
            .arg(fault.length)
            .arg(fault.expected);
    case TextFault::Kind::PatternEmptyLine:
        return tr("Zeile %1 ist leer.").arg(fault.line);
    case TextFault::Kind::PatternTooManyLines:
        return tr("Zeile %1 ist zu viel: die Zeilen sind %2 Zellen breit, also hat das Muster "
                  "%2 Zeilen.")
            .arg(fault.line)
            .arg(fault.expected);
    case TextFault::Kind::PatternTooFewLines:
        return tr("Das Muster endet in Zeile %1, braucht bei %2 Zellen Breite aber %2 Zeilen.")
            .arg(fault.line)
            .arg(fault.expected);
    case TextFault::Kind::Side:
        return tr("Die Seite %1 liegt nicht zwischen 2 und 100.").arg(fault.length);
    case TextFault::Kind::Orbit:
        return tr("Die Löcher in %1 und %2 fallen beim Drehen auf dieselben Zellen.")
            .arg(cellName(fault.first), cellName(fault.second));
    }
    return {};
}

} // namespace workshop
