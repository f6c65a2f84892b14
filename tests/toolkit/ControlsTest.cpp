// The form, its controls and the error box, driven by real input events.

#include "Application.h"
#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace tk;

namespace {

// Forty distinct characters, so that a wrong cut shows.
const QString Forty = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");

void Focus(QWidget& window) {
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// One key event per character, as a keyboard layout that has the character sends it.
void Type(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const QString character = text.mid(i, pair ? 2 : 1);
        const Qt::Key key = pair ? Qt::Key_unknown : Qt::Key(character.toUpper()[0].unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, character, Qt::NoModifier);
        i += pair ? 1 : 0;
    }
}

void Paste(Edit& edit, const QString& how, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    if (how == u"paste") {
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else if (how == u"insert") {
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* a) {
            return a->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
    }
}

// While it lives, closes each modal message box from inside its event loop with OK, counting
// them and noting what the last one showed.
class BoxCloser {
public:
    int count = 0;
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

    BoxCloser() {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { CloseBox(); });
        poll_.start(10);
    }

private:
    void CloseBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        ++count;
        objectName = box->objectName();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->reject();
        }
    }

    QTimer poll_;
};

// Pixels of text drawn in yellow; antialiased edges blend into the background.
int YellowPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() >= 200 && c.green() >= 200 && c.blue() <= 100 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }

    void editInput_data();
    void editInput();
    void editRefusedInputKeepsField_data();
    void editRefusedInputKeepsField();
    void editTextIsWindows1252Bytes();
    void editAutoSelect_data();
    void editAutoSelect();
    void buttonKeys_data();
    void buttonKeys();
    void returnInEditLeavesButton();
    void radioKeys_data();
    void radioKeys();
    void radioClicks_data();
    void radioClicks();
    void tabLandsOnSelectedItem_data();
    void tabLandsOnSelectedItem();
    void tabOrderWrapsAndSkipsDisabled();
    void transparentControlsShowFormColour();
    void messageText_data();
    void messageText();
    void errorBoxFromHandler();
    void errorBoxLater();
};

void ControlsTest::editInput_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor"); // -1: not checked

    QTest::newRow("typing stops at the limit")
        << "abcd" << 4 << 4 << 0 << QStringList{"type:x"} << "abcd" << 4;
    QTest::newRow("typing fills up to the limit")
        << "ab" << 4 << 2 << 0 << QStringList{"type:xyz"} << "abxy" << 4;
    QTest::newRow("Ctrl+V cut to fit")
        << "ab" << 5 << 2 << 0 << QStringList{"paste:12345"} << "ab123" << 5;
    QTest::newRow("paste in the middle cut to fit")
        << "abcd" << 6 << 2 << 0 << QStringList{"paste:XYZ"} << "abXYcd" << 4;
    QTest::newRow("paste repeating its neighbours cut at the cursor")
        << "ab" << 3 << 1 << 0 << QStringList{"paste:ba"} << "abb" << 2;
    QTest::newRow("Shift+Insert cut to fit")
        << "ab" << 3 << 2 << 0 << QStringList{"insert:xyz"} << "abx" << 3;
    QTest::newRow("context menu paste cut to fit")
        << "ab" << 3 << 0 << 0 << QStringList{"menu:xyz"} << "xab" << 1;
    QTest::newRow("selection replaced within the limit")
        << "abcdef" << 6 << 2 << 2 << QStringList{"paste:1234"} << "ab12ef" << 4;
    QTest::newRow("selection deleted though over the limit")
        << Forty << 36 << 5 << 2 << QStringList{"type:x"} << Forty.left(5) + Forty.mid(7) << 5;
    QTest::newRow("lowered limit lets nothing in")
        << Forty << 36 << 40 << 0 << QStringList{"type:x", "paste:yz"} << Forty << 40;
    QTest::newRow("undo cannot pass the limit")
        << Forty << 36 << 40 << 0 << QStringList{"key:Backspace", "key:Backspace", "key:Undo"}
        << Forty.left(38) << -1;
    QTest::newRow("undo within the limit")
        << "abc" << 5 << 3 << 0 << QStringList{"type:de", "key:Undo"} << "abc" << 3;
    QTest::newRow("typed umlauts kept")
        << "" << 0 << 0 << 0 << QStringList{"type:Äöß"} << "Äöß" << 3;
    QTest::newRow("typed quotes, dash and euro kept")
        << "" << 0 << 0 << 0 << QStringList{"type:„so“ – 5 €…"} << "„so“ – 5 €…" << 11;
    QTest::newRow("typed character outside the code page dropped")
        << "" << 0 << 0 << 0 << QStringList{"type:a✓b"} << "ab" << 2;
    QTest::newRow("paste keeps the printable part")
        << "" << 0 << 0 << 0 << QStringList{"paste:x€я\ty😀z\r\n"} << "x€yz" << 4;
    QTest::newRow("dropped characters do not count against the limit")
        << "ab" << 4 << 2 << 0 << QStringList{"paste:✓c✓d✓e"} << "abcd" << 4;
    QTest::newRow("mixed paste replaces the selection with its accepted part")
        << "abcdef" << 0 << 1 << 3 << QStringList{"paste:x✓y"} << "axyef" << 3;
}

void ControlsTest::editInput() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(int, cursor);

    Form form;
    form.SetClientSize(300, 100);
    Edit edit(&form);
    edit.setGeometry(10, 10, 280, 24);
    edit.SetText(text);
    edit.SetMaxLength(limit);
    QCOMPARE(edit.TextQ(), text);
    form.show();
    Focus(form);
    edit.setFocus(Qt::MouseFocusReason);
    edit.setSelection(selStart, selLength);

    for (const QString& step : steps) {
        const QString how = step.section(u':', 0, 0);
        const QString what = step.section(u':', 1);
        if (how == u"type") {
            Type(&edit, what);
        } else if (how == u"key") {
            if (what == u"Undo") {
                QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
            } else {
                QTest::keyClick(&edit, Qt::Key_Backspace);
            }
        } else {
            Paste(edit, how, what);
        }
    }

    QCOMPARE(edit.TextQ(), expected);
    QCOMPARE(edit.Length(), int(expected.size()));
    if (cursor >= 0) {
        QCOMPARE(edit.cursorPosition(), cursor);
    }
}

void ControlsTest::editRefusedInputKeepsField_data() {
    QTest::addColumn<int>("selStart"); // -1: Ctrl+A
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("step");

    QTest::newRow("typed over Ctrl+A") << -1 << 0 << "type:✓";
    QTest::newRow("Ctrl+V over Ctrl+A") << -1 << 0 << "paste:✓";
    QTest::newRow("Shift+Insert over a selection") << 2 << 3 << "insert:✓я";
    QTest::newRow("context menu paste over a selection") << 4 << 2 << "menu:😀";
    QTest::newRow("typed surrogate pair over a selection") << 1 << 4 << "type:😀";
    QTest::newRow("typed at the cursor") << 3 << 0 << "type:✓";
    QTest::newRow("pasted line break over a selection") << 0 << 5 << "paste:\n";
    QTest::newRow("pasted tab over Ctrl+A") << -1 << 0 << "paste:\t";
}

// Input with nothing the field accepts is refused whole: the selection it would replace stays.
void ControlsTest::editRefusedInputKeepsField() {
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, step);

    Form form;
    form.SetClientSize(300, 100);
    Edit edit(&form);
    edit.setGeometry(10, 10, 280, 24);
    edit.SetText(QStringLiteral("Grüße, Welt"));
    edit.SetMaxLength(36);
    form.show();
    Focus(form);
    edit.setFocus(Qt::MouseFocusReason);
    if (selStart < 0) {
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    } else {
        edit.setSelection(selStart, selLength);
    }
    const QString selected = edit.selectedText();
    const int start = edit.selectionStart();
    const int cursor = edit.cursorPosition();

    const QString how = step.section(u':', 0, 0);
    const QString what = step.section(u':', 1);
    if (how == u"type") {
        Type(&edit, what);
    } else {
        Paste(edit, how, what);
    }

    QCOMPARE(edit.TextQ(), QStringLiteral("Grüße, Welt"));
    QCOMPARE(edit.selectedText(), selected);
    QCOMPARE(edit.selectionStart(), start);
    QCOMPARE(edit.cursorPosition(), cursor);
}

void ControlsTest::editTextIsWindows1252Bytes() {
    Edit edit;
    edit.SetText(QStringLiteral("Grüße „€“\t✓Ä—"));
    QCOMPARE(edit.TextQ(), QStringLiteral("Grüße „€“Ä—"));
    QCOMPARE(edit.Text(), std::string("Gr\xFC\xDF"
                                      "e \x84\x80\x93\xC4\x97"));
    QCOMPARE(edit.Length(), 11);
}

void ControlsTest::editAutoSelect_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Tab") << "tab"
                         << "Hallo";
    QTest::newRow("Shift+Tab") << "backtab"
                               << "Hallo";
    QTest::newRow("mouse click") << "click"
                                 << "";
}

void ControlsTest::editAutoSelect() {
    QFETCH(QString, how);
    QFETCH(QString, selected);

    Form form;
    form.SetClientSize(300, 120);
    Button before(&form);
    before.setGeometry(10, 10, 80, 24);
    Edit edit(&form);
    edit.setGeometry(10, 40, 200, 24);
    edit.SetText(QStringLiteral("Hallo"));
    Button after(&form);
    after.setGeometry(10, 70, 80, 24);
    form.SetTabOrder({&before, &edit, &after});
    form.show();
    Focus(form);

    if (how == u"tab") {
        before.setFocus();
        QTest::keyClick(&before, Qt::Key_Tab);
    } else if (how == u"backtab") {
        after.setFocus();
        QTest::keyClick(&after, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        before.setFocus();
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(150, 12));
    }
    QCOMPARE(QApplication::focusWidget(), &edit);
    QCOMPARE(edit.selectedText(), selected);
}

void ControlsTest::buttonKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void ControlsTest::buttonKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Form form;
    form.SetClientSize(200, 60);
    Button button(&form);
    button.setGeometry(10, 10, 80, 24);
    int clicks = 0;
    button.OnClick = [&clicks] { ++clicks; };
    form.show();
    Focus(form);
    button.setFocus();

    QTest::keyClick(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks, 1);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

void ControlsTest::returnInEditLeavesButton() {
    Form form;
    form.SetClientSize(300, 60);
    Edit edit(&form);
    edit.setGeometry(10, 10, 150, 24);
    Button button(&form);
    button.setGeometry(170, 10, 80, 24);
    int clicks = 0;
    button.OnClick = [&clicks] { ++clicks; };
    form.SetTabOrder({&edit, &button});
    form.Show();
    Focus(form);
    QCOMPARE(QApplication::focusWidget(), &edit);

    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks, 0);
    QCOMPARE(QApplication::focusWidget(), &edit);
}

namespace {

// A form holding an edit, a three-item group and another edit, in that tab order.
struct GroupForm {
    Form form;
    Edit first{&form};
    RadioGroup group{&form};
    Edit last{&form};
    int calls = 0;
    int indexSeen = -2;

    GroupForm() {
        form.SetClientSize(240, 220);
        first.setGeometry(10, 10, 150, 24);
        group.setGeometry(10, 40, 177, 127);
        group.SetCaption(QStringLiteral("Drehrichtung"));
        group.SetItems(
            {QStringLiteral("links"), QStringLiteral("rechts"), QStringLiteral("keine")});
        last.setGeometry(10, 180, 150, 24);
        form.SetTabOrder({&first, &group, &last});
        group.OnClick = [this] {
            ++calls;
            indexSeen = group.ItemIndex();
        };
    }
};

} // namespace

void ControlsTest::radioKeys_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Down wraps to the first") << 2 << int(Qt::Key_Down) << 0;
    QTest::newRow("Right wraps to the first") << 2 << int(Qt::Key_Right) << 0;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Left") << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("Up wraps to the last") << 0 << int(Qt::Key_Up) << 2;
    QTest::newRow("Left wraps to the last") << 0 << int(Qt::Key_Left) << 2;
}

void ControlsTest::radioKeys() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);

    GroupForm f;
    f.group.SetItemIndex(start);
    f.form.show();
    Focus(f.form);
    f.group.Item(start)->setFocus();
    QCOMPARE(f.calls, 0);

    QTest::keyClick(f.group.Item(start), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), f.group.Item(expected));
    QCOMPARE(f.group.ItemIndex(), expected);
    QCOMPARE(f.calls, 1);
    QCOMPARE(f.indexSeen, expected);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(static_cast<QAbstractButton*>(f.group.Item(i))->isChecked(), i == expected);
    }
}

void ControlsTest::radioClicks_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("calls");
    QTest::newRow("click on another item") << "click" << 2 << 2 << 1;
    QTest::newRow("click on the selected item") << "click" << 1 << 1 << 0;
    QTest::newRow("Space on the selected item") << "space" << 1 << 1 << 0;
}

void ControlsTest::radioClicks() {
    QFETCH(QString, how);
    QFETCH(int, item);
    QFETCH(int, expected);
    QFETCH(int, calls);

    GroupForm f;
    f.group.SetItemIndex(1);
    f.form.show();
    Focus(f.form);
    QWidget* target = f.group.Item(item);
    if (how == u"click") {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(20, target->height() / 2));
    } else {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Space);
    }
    QCOMPARE(f.group.ItemIndex(), expected);
    QCOMPARE(f.calls, calls);
    if (calls > 0) {
        QCOMPARE(f.indexSeen, expected);
    }
    QVERIFY(static_cast<QAbstractButton*>(f.group.Item(expected))->isChecked());
}

void ControlsTest::tabLandsOnSelectedItem_data() {
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
}

void ControlsTest::tabLandsOnSelectedItem() {
    QFETCH(bool, forward);

    GroupForm f;
    f.group.SetItemIndex(1);
    f.form.show();
    Focus(f.form);
    Edit& from = forward ? f.first : f.last;
    Edit& beyond = forward ? f.last : f.first;
    const auto tab = [forward](QWidget* w) {
        if (forward) {
            QTest::keyClick(w, Qt::Key_Tab);
        } else {
            QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
        }
    };

    from.setFocus();
    tab(&from);
    QCOMPARE(QApplication::focusWidget(), f.group.Item(1));
    QCOMPARE(f.group.ItemIndex(), 1);
    tab(f.group.Item(1));
    QCOMPARE(QApplication::focusWidget(), &beyond);

    // After the selection moved, Tab comes back to the new one.
    f.group.Item(1)->setFocus();
    QTest::keyClick(f.group.Item(1), Qt::Key_Down);
    from.setFocus();
    tab(&from);
    QCOMPARE(QApplication::focusWidget(), f.group.Item(2));
    QCOMPARE(f.calls, 1);
}

void ControlsTest::tabOrderWrapsAndSkipsDisabled() {
    Form form;
    form.SetClientSize(300, 140);
    Edit a(&form);
    a.setGeometry(10, 10, 80, 24);
    Button b(&form);
    b.setGeometry(10, 40, 80, 24);
    Edit c(&form);
    c.setGeometry(10, 70, 80, 24);
    Button off(&form);
    off.setGeometry(10, 100, 80, 24);
    off.setEnabled(false);
    // Against the order of creation, so that Qt's own focus chain would go elsewhere.
    form.SetTabOrder({&off, &c, &b, &a});
    form.Show();
    Focus(form);
    QCOMPARE(QApplication::focusWidget(), &c);

    QTest::keyClick(&c, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &b);
    QTest::keyClick(&b, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &a);
    QTest::keyClick(&a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &c);
    QTest::keyClick(&c, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &a);
}

void ControlsTest::transparentControlsShowFormColour() {
    Form form;
    form.SetClientSize(300, 180);
    form.SetColor(clBlue);
    Font yellow;
    yellow.Bold = true;
    yellow.Color = clYellow;
    Label label(&form);
    label.setGeometry(10, 10, 200, 20);
    label.SetFont(yellow);
    label.SetCaption(QStringLiteral("Schlüssel"));
    RadioGroup group(&form);
    group.setGeometry(10, 40, 177, 97);
    group.SetFont(yellow);
    group.SetCaption(QStringLiteral("Richtung"));
    group.SetItems({QStringLiteral("links herum"), QStringLiteral("rechts herum")});
    group.SetItemIndex(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QImage image = form.grab().toImage();
    const QColor blue(0, 0, 255);
    for (int i = 0; i < 2; ++i) {
        const QRect item(group.Item(i)->mapTo(&form, QPoint(0, 0)), group.Item(i)->size());
        QVERIFY2(item.top() >= group.y() + 24, "item hidden under a control above the group");
        QVERIFY(item.bottom() < group.geometry().bottom());
        QCOMPARE(image.pixelColor(item.right() - 1, item.center().y()), blue);
        QVERIFY(YellowPixels(image, item) > 0);
    }
    QCOMPARE(image.pixelColor(label.geometry().right() - 1, label.y() + 2), blue);
    QVERIFY(YellowPixels(image, label.geometry()) > 0);
    const QRect caption(group.x(), group.y(), 120, 14);
    QVERIFY(YellowPixels(image, caption) > 0);
}

void ControlsTest::messageText_data() {
    QTest::addColumn<QByteArray>("what");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letter gets a full stop") << QByteArray("Fehler bei Bereichsprüfung")
                                             << QStringLiteral("Fehler bei Bereichsprüfung.");
    QTest::newRow("full stop kept") << QByteArray("Abgebrochen.") << "Abgebrochen.";
    QTest::newRow("exclamation mark lies below the full stop") << QByteArray("Halt!") << "Halt!";
    QTest::newRow("closing bracket lies below the full stop") << QByteArray("(x)") << "(x)";
    QTest::newRow("digit lies above") << QByteArray("Zeile 7") << "Zeile 7.";
    QTest::newRow("slash lies above") << QByteArray("a/") << "a/.";
    QTest::newRow("umlaut at the end") << QByteArray("Schlüssel zu groß") << "Schlüssel zu groß.";
    QTest::newRow("empty text stays empty") << QByteArray("") << "";
}

void ControlsTest::messageText() {
    QFETCH(QByteArray, what);
    QFETCH(QString, expected);
    QCOMPARE(Application::MessageText(std::runtime_error(what.toStdString())), expected);
}

void ControlsTest::errorBoxFromHandler() {
    Form form;
    form.SetClientSize(200, 60);
    Button button(&form);
    button.setGeometry(10, 10, 80, 24);
    int clicks = 0;
    button.OnClick = [&clicks] {
        if (++clicks == 1) {
            throw std::range_error("x");
        }
    };
    form.show();
    Focus(form);

    BoxCloser seen;
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.objectName, QStringLiteral("ErrorBox"));
    QCOMPARE(seen.title, Application::Title());
    QCOMPARE(seen.title, QStringLiteral("ControlsTest"));
    QCOMPARE(seen.text, QStringLiteral("x."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

void ControlsTest::errorBoxLater() {
    Application::HandleExceptionLater(std::make_exception_ptr(std::out_of_range("spät")));
    Application::HandleExceptionLater(std::make_exception_ptr(std::out_of_range("noch eins")));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    BoxCloser boxes;
    QTRY_COMPARE(boxes.count, 1);
    QCOMPARE(boxes.text, QStringLiteral("spät."));
    QCOMPARE(boxes.title, Application::Title());
    // The second error came while the first was waiting: no box of its own.
    QTest::qWait(100);
    QCOMPARE(boxes.count, 1);

    Application::HandleExceptionLater(std::make_exception_ptr(std::out_of_range("neu")));
    QTRY_COMPARE(boxes.count, 2);
    QCOMPARE(boxes.text, QStringLiteral("neu."));
}

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
