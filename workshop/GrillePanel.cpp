#include "GrillePanel.h"

#include "FaultLabel.h"
#include "GrilleView.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextDocument>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace workshop {

namespace {

// The editor's sides; the command line goes further, but beyond 20 cells become too small.
constexpr int largestSide = 20;
constexpr quint64 largestSeed = 999999;

// Typing into one field merges into one edit until something else is done.
enum Merge { Alone = -1, KeyTyped = 1, PatternTyped = 2 };

// The fixed-width family only: the size follows the panel's font, and so the zoom.
QFont fixedFont() {
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont font;
    font.setFamily(fixed.family());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

QString cellName(cipher::Cell cell) {
    return GrillePanel::tr("Zeile %1, Spalte %2").arg(cell.row + 1).arg(cell.column + 1);
}

} // namespace

// One edit of the grille, taken back to the snapshot before and done again to the one after.
class GrillePanel::Edit : public QUndoCommand {
public:
    Edit(GrillePanel& panel, GrilleEditor::Snapshot before, int merge)
        : panel_(panel), before_(std::move(before)), after_(panel.editor_.snapshot()),
          merge_(merge) {}

    void undo() override { panel_.restore(before_); }
    void redo() override {
        // Pushed after the edit was made: only a redo has anything to do.
        if (done_) {
            panel_.restore(after_);
        }
        done_ = true;
    }
    int id() const override { return merge_; }
    bool mergeWith(const QUndoCommand* other) override {
        after_ = static_cast<const Edit*>(other)->after_;
        return true;
    }

private:
    GrillePanel& panel_;
    GrilleEditor::Snapshot before_;
    GrilleEditor::Snapshot after_;
    int merge_;
    bool done_ = false;
};

GrillePanel::GrillePanel(QWidget* parent) : QWidget(parent) {
    build();
    buildUndo();
    connectControls();
    showGrille(nullptr);
}

GrillePanel::~GrillePanel() = default;

void GrillePanel::build() {
    view_ = new GrilleView(editor_, this);
    // A large grille scrolls once its cells are as small as they can be read.
    viewArea_ = new QScrollArea(this);
    viewArea_->setWidget(view_);
    view_->setScrolled(true);
    viewArea_->setWidgetResizable(true);
    viewArea_->setFrameShape(QFrame::NoFrame);
    viewArea_->setFocusPolicy(Qt::NoFocus);
    side_ = new QSpinBox(this);
    side_->setRange(cipher::Grille::minSide, largestSide);
    // A wheel turned over the box while reading elsewhere must not change the side.
    side_->setFocusPolicy(Qt::StrongFocus);
    side_->installEventFilter(this);
    key_ = new QLineEdit(this);
    key_->setFont(fixedFont());
    pattern_ = new QPlainTextEdit(this);
    pattern_->setFont(fixedFont());
    pattern_->setTabChangesFocus(true);
    pattern_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Room for a standard grille's rows; the rest of the height goes to the grille view.
    pattern_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    fitPatternHeight();
    keyMessage_ = new FaultLabel(this);
    patternMessage_ = new FaultLabel(this);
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
    layout->addWidget(viewArea_, 1);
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

// Room for a grille of up to fullSizeSides at its full size, for a dozen cells of a larger one at
// a readable size; beyond that it scrolls.
void GrillePanel::fitViewArea() {
    constexpr int cellsAlwaysShown = 12;
    const int extent = view_->side() <= SquareTable::fullSizeSides
                           ? view_->minimumSizeHint().height()
                           : std::min(view_->side(), cellsAlwaysShown) * view_->readableCell() + 2;
    viewArea_->setMinimumSize(extent, extent);
}

void GrillePanel::fitPatternHeight() {
    pattern_->setMaximumHeight(pattern_->fontMetrics().lineSpacing() * 8 +
                               2 * pattern_->frameWidth() +
                               static_cast<int>(pattern_->document()->documentMargin() * 2));
}

// Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) anywhere in the panel but in the key and pattern fields,
// which take back their own typing; also in the grille's context menu.
void GrillePanel::buildUndo() {
    undo_ = new QUndoStack(this);
    undoAction_ = new QAction(tr("Rückgängig"), this);
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_ = new QAction(tr("Wiederherstellen"), this);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    redoAction_->setShortcuts(redoKeys);
    for (QAction* action : {undoAction_, redoAction_}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setEnabled(false);
        addAction(action);
        view_->addMenuAction(action);
    }
    connect(undoAction_, &QAction::triggered, undo_, &QUndoStack::undo);
    connect(redoAction_, &QAction::triggered, undo_, &QUndoStack::redo);
    connect(undo_, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(undo_, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
}

void GrillePanel::record(const GrilleEditor::Snapshot& before, int merge) {
    if (!(editor_.snapshot() == before)) {
        undo_->push(new Edit(*this, before, merge));
    }
}

void GrillePanel::restore(const GrilleEditor::Snapshot& snapshot) {
    editor_.restore(snapshot);
    showGrille(nullptr);
}

bool GrillePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == side_ && event->type() == QEvent::Wheel && !side_->hasFocus()) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GrillePanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitPatternHeight();
        fitViewArea();
    }
}

void GrillePanel::connectControls() {
    connect(view_, &SquareTable::cellActivated, this, &GrillePanel::toggleCell);
    connect(view_, &SquareTable::focusCellMoved, this, [this](const QRect& cell) {
        viewArea_->ensureVisible(cell.center().x(), cell.center().y(), cell.width(), cell.height());
    });
    connect(key_, &QLineEdit::textEdited, this, &GrillePanel::keyEdited);
    connect(pattern_, &QPlainTextEdit::textChanged, this, &GrillePanel::patternEdited);
    connect(side_, &QSpinBox::valueChanged, this, &GrillePanel::sideChosen);
    connect(direction_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const GrilleEditor::Snapshot before = editor_.snapshot();
        editor_.setDirection(index == 0 ? cipher::Direction::Clockwise
                                        : cipher::Direction::Counterclockwise);
        record(before, Alone);
        emit grilleChanged();
    });
    connect(standard_, &QPushButton::clicked, this, [this] {
        const GrilleEditor::Snapshot before = editor_.snapshot();
        editor_.useStandard();
        showGrille(nullptr);
        record(before, Alone);
    });
    connect(random_, &QPushButton::clicked, this, [this] {
        const GrilleEditor::Snapshot before = editor_.snapshot();
        editor_.useRandom(side_->value(),
                          QRandomGenerator::global()->bounded(quint64{largestSeed + 1}));
        showGrille(nullptr);
        record(before, Alone);
    });
}

void GrillePanel::setGrille(const cipher::Grille& grille, cipher::Direction direction) {
    const GrilleEditor::Snapshot before = editor_.snapshot();
    editor_.setGrille(grille);
    editor_.setDirection(direction);
    showGrille(nullptr);
    record(before, Alone);
}

void GrillePanel::toggleCell(int row, int column) {
    const GrilleEditor::Snapshot before = editor_.snapshot();
    if (editor_.toggle({row, column})) {
        showGrille(nullptr);
        record(before, Alone);
    }
}

void GrillePanel::keyEdited() {
    const GrilleEditor::Snapshot before = editor_.snapshot();
    const auto fault = editor_.applyKey(key_->text().toStdString());
    keyMessage_->setFault(fault ? describe(*fault) : QString());
    if (!fault) {
        showGrille(key_);
        record(before, KeyTyped);
    }
}

void GrillePanel::patternEdited() {
    const GrilleEditor::Snapshot before = editor_.snapshot();
    const auto fault = editor_.applyPattern(pattern_->toPlainText().toStdString());
    patternMessage_->setFault(fault ? describe(*fault) : QString());
    if (!fault) {
        showGrille(pattern_);
        record(before, PatternTyped);
    }
}

void GrillePanel::sideChosen(int side) {
    if (side != editor_.side()) {
        const GrilleEditor::Snapshot before = editor_.snapshot();
        editor_.setSide(side);
        showGrille(side_);
        record(before, Alone);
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
    fitViewArea();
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
                   .arg(character) +
               (fault.character == "0" ? tr(" Ein Loch ist der Buchstabe O, nicht die Ziffer 0.")
                                       : QString());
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
