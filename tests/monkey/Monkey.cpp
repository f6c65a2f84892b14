#include "Monkey.h"

#include "Windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QtTest>
#include <algorithm>
#include <array>

namespace {

constexpr int Height = 381;
constexpr int LimitStandard = 36;
constexpr int LimitRandom = 64;

// Accepted and refused characters alike: ASCII, Windows-1252 extras, Latin-1, controls and
// characters outside the code page, a surrogate pair among them.
const QString Pool = QStringLiteral("AZaz09 .*ÄÖÜßé€„“–—…Ÿ\t\n\r✓я😀\u0081\u00AD");

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const std::array<KeyChoice, 18> Keys = {{
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
}};

QString Describe(const QWidget* widget) {
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("-");
}

} // namespace

Monkey::Monkey(TTelvarin& window, grille::TZustand& state, std::uint32_t seed)
    : window_(window), state_(state), random_(seed), lastLength_(window.EditEingabe->Length()) {}

QString Monkey::Step() {
    lastLength_ = window_.EditEingabe->Length();
    const int kind = random_.bounded(100);
    if (kind < 30) {
        return Click();
    }
    if (kind < 70) {
        return Key();
    }
    if (kind < 85) {
        return Type();
    }
    if (kind < 97) {
        return Paste();
    }
    return HoldReturn();
}

// Anywhere in the client area, or aimed at a radio item, "Start" or a view cell.
QString Monkey::Click() {
    QWidget* target = &window_;
    QPoint at(random_.bounded(window_.width()), random_.bounded(window_.height()));
    switch (random_.bounded(4)) {
    case 0:
        break;
    case 1:
        target = window_.Auswahl->Item(random_.bounded(2));
        at = QPoint(8, target->height() / 2);
        break;
    case 2:
        target = window_.Start;
        at = target->rect().center();
        break;
    default:
        target = random_.bounded(2) ? window_.Ausgabe : window_.BriefAusgabe;
        if (target->width() < 2 || target->height() < 2) {
            return QStringLiteral("click on an empty view, skipped");
        }
        at = QPoint(1 + random_.bounded(target->width() - 1),
                    1 + random_.bounded(target->height() - 1));
        break;
    }
    if (target == &window_) {
        if (QWidget* child = window_.childAt(at)) {
            at = child->mapFrom(&window_, at);
            target = child;
        }
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return QStringLiteral("click %1 at %2,%3").arg(Describe(target)).arg(at.x()).arg(at.y());
}

QWidget* Monkey::KeyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &window_;
}

QString Monkey::Key() {
    const KeyChoice& choice = Keys[std::size_t(random_.bounded(int(Keys.size())))];
    QWidget* target = KeyTarget();
    QTest::keyClick(target, choice.key, choice.modifiers);
    return QStringLiteral("%1 on %2").arg(QLatin1String(choice.name), Describe(target));
}

QString Monkey::Type() {
    QWidget* target = KeyTarget();
    qsizetype i = random_.bounded(int(Pool.size()));
    if (Pool[i].isLowSurrogate()) {
        --i;
    }
    const QString character = Pool.mid(i, Pool[i].isHighSurrogate() ? 2 : 1);
    const Qt::Key key =
        character.size() == 2 ? Qt::Key_unknown : Qt::Key(character[0].toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
    return QStringLiteral("type U+%1 on %2")
        .arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0'))
        .arg(Describe(target));
}

// Short texts mostly, over-long ones at times.
QString Monkey::RandomText(int maxLength) {
    QString text;
    const int length = random_.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i) {
        const QChar c = Pool[random_.bounded(int(Pool.size()))];
        if (!c.isSurrogate()) {
            text += c;
        }
    }
    return text;
}

QString Monkey::Paste() {
    const QString text = RandomText(random_.bounded(4) == 0 ? 120 : 12);
    QGuiApplication::clipboard()->setText(text);
    QWidget* target = random_.bounded(2) ? window_.EditEingabe : KeyTarget();
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste of %1 characters into %2").arg(text.size()).arg(Describe(target));
}

// Return held down: one press, auto-repeated presses, one release.
QString Monkey::HoldReturn() {
    QWidget* target = KeyTarget();
    const int repeats = 1 + random_.bounded(4);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &press);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        true);
        QApplication::sendEvent(target, &again);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &release);
    return QStringLiteral("Return held for %1 repeats on %2").arg(repeats).arg(Describe(target));
}

QString Monkey::Check() {
    if (!window_.isVisible()) {
        return QStringLiteral("the window is gone");
    }
    if (QApplication::activeModalWidget() != nullptr) {
        return QStringLiteral("a modal box is open: ") +
               Describe(QApplication::activeModalWidget());
    }
    const QString text = window_.EditEingabe->TextQ();
    if (!std::all_of(text.begin(), text.end(), tk::Windows1252::IsPrintable)) {
        return QStringLiteral("the field holds a character it refuses: ") + text;
    }
    const int limit = window_.Auswahl->ItemIndex() == 0 ? LimitStandard : LimitRandom;
    if (window_.EditEingabe->MaxLength() != limit) {
        return QStringLiteral("limit %1 under item %2")
            .arg(window_.EditEingabe->MaxLength())
            .arg(window_.Auswahl->ItemIndex());
    }
    const int length = int(text.size());
    if (length > LimitRandom || (length > limit && length > lastLength_)) {
        return QStringLiteral("the text grew to %1 characters past the limit %2")
            .arg(length)
            .arg(limit);
    }
    const std::int32_t size = state_.SchablonenGroesse;
    const int width = size == 8 ? 440 : 390;
    if (window_.width() != width || window_.height() != Height) {
        return QStringLiteral("client area %1 x %2 under grille size %3")
            .arg(window_.width())
            .arg(window_.height())
            .arg(size);
    }
    for (const tk::DrawGrid* view : {window_.Ausgabe, window_.BriefAusgabe}) {
        const bool sized = view->ColCount() == std::max(size, 1) &&
                           view->RowCount() == std::max(size, 1) && view->Width() == size * 26 &&
                           view->Height() == size * 26;
        // The letter view keeps its stored 6 x 6 cells on 153 pixels until the first choice.
        const bool stored = view == window_.BriefAusgabe && size == 6 && view->ColCount() == 6 &&
                            view->RowCount() == 6 && view->Width() == 153;
        if (!sized && !stored) {
            return QStringLiteral("a view of %1 x %2 cells, %3 pixels under grille size %4")
                .arg(view->ColCount())
                .arg(view->RowCount())
                .arg(view->Width())
                .arg(size);
        }
    }
    if (window_.Auswahl->ItemIndex() == 0) {
        grille::TZustand standard;
        standard.SetzeStandardSchablone();
        if (size != 6 || !(state_.SchablonenFeld == standard.SchablonenFeld)) {
            return QStringLiteral("item 0 without the standard grille");
        }
    }
    return {};
}
