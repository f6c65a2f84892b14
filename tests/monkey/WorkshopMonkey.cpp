#include "WorkshopMonkey.h"

#include "BreakPanel.h"
#include "CipherPanel.h"
#include "GrillePanel.h"
#include "GrilleText.h"
#include "GrilleView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <array>
#include <set>

using namespace workshop;

namespace {

constexpr qint64 cancelLimitMs = 100;

// Every sort of character: grille text, letters, umlauts, controls, a surrogate pair.
const QString anyPool = QStringLiteral("0123-O#/ .AZaz9ÄÖÜßé€\t\n\r✓я😀\u00AD");
const QString keyPool = QStringLiteral("0123-0123-4x ");
const QString patternPool = QStringLiteral("OO###/\n .");

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Without the shortcuts that close the window or open the print dialog.
const std::array<KeyChoice, 22> keys = {{
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_Plus, Qt::ControlModifier, "Ctrl++"},
    {Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-"},
    {Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
}};

bool deletes(const KeyChoice& choice) {
    return choice.key == Qt::Key_Backspace || choice.key == Qt::Key_Delete ||
           choice.key == Qt::Key_X || choice.key == Qt::Key_Z || choice.key == Qt::Key_Y;
}

QString describe(const QObject* object) {
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("-");
}

QWidget* focusOr(QWidget* fallback) {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : fallback;
}

QString fieldText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) {
        return line->text();
    }
    return static_cast<const QPlainTextEdit*>(field)->toPlainText();
}

// A text field is any line or text edit but the ones inside a spin box or combo box.
bool isTextField(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return (qobject_cast<const QLineEdit*>(widget) != nullptr ||
            qobject_cast<const QPlainTextEdit*>(widget) != nullptr) &&
           qobject_cast<const QAbstractSpinBox*>(parent) == nullptr &&
           qobject_cast<const QComboBox*>(parent) == nullptr;
}

// Whether widget lies in area, a popup (a combo box's list) counted in its owner.
bool within(const QWidget* area, const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget == area) {
            return true;
        }
    }
    return false;
}

bool isActivation(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

WorkshopMonkey::WorkshopMonkey(Werkstatt& window, std::uint32_t seed)
    : window_(window), random_(seed), grilleBefore_(window.grillePanel()->editor().grille()) {
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        if (isTextField(widget)) {
            fields_.append(widget);
        }
    }
}

WorkshopMonkey::Allowed WorkshopMonkey::allowedFor(const QWidget* target, int key) const {
    Allowed allowed;
    if (target == nullptr) {
        return allowed;
    }
    const bool button = qobject_cast<const QAbstractButton*>(target) != nullptr;
    const bool list = qobject_cast<const QAbstractItemView*>(target) != nullptr ||
                      qobject_cast<const QAbstractItemView*>(target->parentWidget()) != nullptr;
    // A click presses a button; Return, Enter or Space press it too, or activate a list's item.
    allowed.anything = (button && (key == 0 || isActivation(key))) || (list && isActivation(key));
    for (const QWidget* field : fields_) {
        if (field != nullptr && key != 0 && (field == target || field->isAncestorOf(target))) {
            allowed.field = field;
        }
    }
    allowed.grille = within(window_.grillePanel(), target);
    return allowed;
}

QString WorkshopMonkey::fieldName(const QWidget* field) const {
    const QString name = field->accessibleName();
    return QStringLiteral("%1 %2").arg(describe(field),
                                       name.isEmpty() ? field->objectName() : name);
}

// Nothing changed what the event was not allowed to: a text field that was not edited, or the
// grille, kept its text unless a button or an activation changed it.
QString WorkshopMonkey::checkUntouched() const {
    if (allowed_.anything) {
        return {};
    }
    const GrillePanel* grille = window_.grillePanel();
    if (!allowed_.grille && !(grille->editor().grille() == grilleBefore_)) {
        return QStringLiteral("the grille changed without an edit or a button");
    }
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        const QWidget* field = fields_[i];
        if (field == nullptr || field == allowed_.field ||
            (allowed_.grille && grille->isAncestorOf(field))) {
            continue;
        }
        if (fieldText(field) != fieldsBefore_.value(i)) {
            return QStringLiteral("the text of %1 changed without an edit of it or a button: "
                                  "\"%2\" became \"%3\"")
                .arg(fieldName(field), fieldsBefore_.value(i).left(60), fieldText(field).left(60));
        }
    }
    return {};
}

QStringList WorkshopMonkey::texts() const {
    return {window_.cipherPanel()->plaintextEdit()->toPlainText(),
            window_.cipherPanel()->ciphertextEdit()->toPlainText(),
            window_.breakPanel()->ciphertextEdit()->toPlainText(),
            window_.grillePanel()->keyEdit()->text(),
            window_.grillePanel()->patternEdit()->toPlainText()};
}

QStringList WorkshopMonkey::messages() const {
    return {window_.cipherPanel()->message()->text(), window_.grillePanel()->keyMessage()->text(),
            window_.grillePanel()->patternMessage()->text()};
}

QString WorkshopMonkey::step() {
    textsBefore_ = texts();
    messagesBefore_ = messages();
    fieldsBefore_.clear();
    for (const QWidget* field : fields_) {
        fieldsBefore_.append(field != nullptr ? fieldText(field) : QString());
    }
    grilleBefore_ = window_.grillePanel()->editor().grille();
    allowed_ = {};
    deleting_ = false;
    cancelFailure_.clear();
    const int kind = random_.bounded(100);
    if (kind < 30) {
        return click();
    }
    if (kind < 60) {
        return key();
    }
    if (kind < 75) {
        return type();
    }
    if (kind < 90) {
        return paste();
    }
    if (kind < 95) {
        return startBreak();
    }
    cancelFailure_ = cancelBreak();
    return QStringLiteral("cancel the break");
}

// On a random visible control of the window, at a random point in it; never the menu bar.
QString WorkshopMonkey::click() {
    QList<QWidget*> targets;
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && widget->width() > 1 &&
            widget->height() > 1 && qobject_cast<QMenuBar*>(widget) == nullptr &&
            widget->findChildren<QWidget*>().isEmpty()) {
            targets.append(widget);
        }
    }
    if (targets.isEmpty()) {
        return QStringLiteral("no control to click");
    }
    QWidget* target = targets[random_.bounded(int(targets.size()))];
    const QPoint at(random_.bounded(target->width()), random_.bounded(target->height()));
    allowed_ = allowedFor(target, 0);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return QStringLiteral("click %1 at %2,%3").arg(describe(target)).arg(at.x()).arg(at.y());
}

QString WorkshopMonkey::key() {
    const KeyChoice& choice = keys[std::size_t(random_.bounded(int(keys.size())))];
    QWidget* target = focusOr(&window_);
    deleting_ = deletes(choice);
    allowed_ = allowedFor(target, choice.key);
    QTest::keyClick(target, choice.key, choice.modifiers);
    return QStringLiteral("%1 on %2").arg(QLatin1String(choice.name), describe(target));
}

QString WorkshopMonkey::type() {
    QWidget* target = focusOr(&window_);
    qsizetype i = random_.bounded(int(anyPool.size()));
    if (anyPool[i].isLowSurrogate()) {
        --i;
    }
    const QString character = anyPool.mid(i, anyPool[i].isHighSurrogate() ? 2 : 1);
    const Qt::Key code =
        character.size() == 2 ? Qt::Key_unknown : Qt::Key(character[0].toUpper().unicode());
    allowed_ = allowedFor(target, code);
    QTest::sendKeyEvent(QTest::Click, target, code, character, Qt::NoModifier);
    return QStringLiteral("type U+%1 on %2")
        .arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0'))
        .arg(describe(target));
}

QString WorkshopMonkey::randomText(const QString& pool, int maxLength) {
    QString text;
    const int length = random_.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i) {
        const QChar c = pool[random_.bounded(int(pool.size()))];
        if (!c.isSurrogate()) {
            text += c;
        }
    }
    return text;
}

// Into the key or pattern field with grille-like text, or a text area with any text.
QString WorkshopMonkey::paste() {
    GrillePanel* grille = window_.grillePanel();
    const std::array<QWidget*, 5> fields = {
        grille->keyEdit(), grille->patternEdit(), window_.cipherPanel()->plaintextEdit(),
        window_.cipherPanel()->ciphertextEdit(), window_.breakPanel()->ciphertextEdit()};
    const auto index = std::size_t(random_.bounded(int(fields.size())));
    const QString& pool = index == 0 ? keyPool : index == 1 ? patternPool : anyPool;
    const QString text = randomText(pool, random_.bounded(4) == 0 ? 80 : 16);
    QGuiApplication::clipboard()->setText(text);
    QWidget* target = fields[index];
    if (!target->isVisible()) {
        return QStringLiteral("paste into a hidden %1, skipped").arg(describe(target));
    }
    target->setFocus(Qt::OtherFocusReason);
    if (random_.bounded(2) == 0) {
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    }
    deleting_ = text.isEmpty();
    allowed_ = allowedFor(target, Qt::Key_V);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste of %1 characters into %2").arg(text.size()).arg(describe(target));
}

// The workshop's last ciphertext, or whatever the break field holds, into "Knacken".
QString WorkshopMonkey::startBreak() {
    BreakPanel* panel = window_.breakPanel();
    if (panel->running()) {
        return QStringLiteral("break already running");
    }
    const QString ciphertext = window_.cipherPanel()->ciphertextEdit()->toPlainText();
    if (!ciphertext.isEmpty() && random_.bounded(2) == 0) {
        panel->ciphertextEdit()->setPlainText(ciphertext);
    }
    window_.tabs()->setCurrentWidget(panel);
    allowed_ = allowedFor(panel->breakButton(), 0);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    return QStringLiteral("start a break of %1 characters")
        .arg(panel->ciphertextEdit()->toPlainText().size());
}

QString WorkshopMonkey::cancelBreak() {
    BreakPanel* panel = window_.breakPanel();
    if (!panel->running()) {
        return {};
    }
    QSignalSpy finished(panel, &BreakPanel::finished);
    QElapsedTimer clock;
    clock.start();
    panel->cancel();
    if (finished.isEmpty() && !finished.wait(5000)) {
        return QStringLiteral("the break did not end within 5 s of cancelling");
    }
    if (clock.elapsed() > cancelLimitMs) {
        return QStringLiteral("cancelling took %1 ms").arg(clock.elapsed());
    }
    return panel->running() ? QStringLiteral("still running after cancelling") : QString();
}

QString WorkshopMonkey::check() const {
    if (!cancelFailure_.isEmpty()) {
        return cancelFailure_;
    }
    if (!window_.isVisible()) {
        return QStringLiteral("the window is gone");
    }
    if (QApplication::activeModalWidget() != nullptr) {
        return QStringLiteral("a modal window is open: ") +
               describe(QApplication::activeModalWidget());
    }
    if (QString failure = checkGrille(); !failure.isEmpty()) {
        return failure;
    }
    if (QString failure = checkUntouched(); !failure.isEmpty()) {
        return failure;
    }
    return checkTexts();
}

// The editor's grille holds one hole at most per orbit, its key reads back as the same grille,
// and the side box and the view agree with it.
QString WorkshopMonkey::checkGrille() const {
    const GrillePanel& panel = *window_.grillePanel();
    const cipher::Grille& grille = panel.editor().grille();
    const int side = grille.side();
    if (side < cipher::Grille::minSide || side > cipher::Grille::maxSide) {
        return QStringLiteral("side %1").arg(side);
    }
    std::set<std::pair<int, int>> seen;
    for (const cipher::Cell hole : grille.holes()) {
        for (const cipher::Cell other : grille.orbit(hole)) {
            if (!(other == hole) && grille.isOpen(other)) {
                return QStringLiteral("two holes in one orbit at %1,%2")
                    .arg(hole.row)
                    .arg(hole.column);
            }
        }
        seen.insert({hole.row, hole.column});
    }
    if (int(seen.size()) != grille.holeCount()) {
        return QStringLiteral("%1 holes counted, %2 found")
            .arg(grille.holeCount())
            .arg(seen.size());
    }
    if (!(cipher::parseKey(panel.editor().key()) == grille)) {
        return QStringLiteral("the key %1 does not read back as the grille")
            .arg(QString::fromStdString(panel.editor().key()));
    }
    if (panel.sideBox()->value() != side) {
        return QStringLiteral("side box %1, grille side %2")
            .arg(panel.sideBox()->value())
            .arg(side);
    }
    return {};
}

// Input refused with a new message leaves the text areas as they were: none is emptied unless
// the event deleted text itself.
QString WorkshopMonkey::checkTexts() const {
    if (deleting_) {
        return {};
    }
    const QStringList now = texts();
    const QStringList names = {QStringLiteral("plaintext"), QStringLiteral("ciphertext"),
                               QStringLiteral("break ciphertext"), QStringLiteral("key"),
                               QStringLiteral("pattern")};
    const QStringList shown = messages();
    const bool refused = shown != messagesBefore_ && !shown.join(QString()).isEmpty();
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (refused && !textsBefore_.value(i).isEmpty() && now[i].isEmpty()) {
            return QStringLiteral("the %1 was emptied by refused input").arg(names[i]);
        }
    }
    return {};
}
