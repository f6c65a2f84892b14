// The edit: input within its limit and its 8-bit character set, auto-selection, Return.

#include "Edit.h"
#include "Application.h"
#include "Button.h"
#include "Form.h"
#include "Window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace tk;

namespace {

// Forty distinct characters, so that a wrong cut shows.
const QString Forty = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");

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

} // namespace

class EditTest : public QObject {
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
    void returnInEditLeavesButton();
};

void EditTest::editInput_data() {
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

void EditTest::editInput() {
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
    support::Activate(form);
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

void EditTest::editRefusedInputKeepsField_data() {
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
void EditTest::editRefusedInputKeepsField() {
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
    support::Activate(form);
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

void EditTest::editTextIsWindows1252Bytes() {
    Edit edit;
    edit.SetText(QStringLiteral("Grüße „€“\t✓Ä—"));
    QCOMPARE(edit.TextQ(), QStringLiteral("Grüße „€“Ä—"));
    QCOMPARE(edit.Text(), std::string("Gr\xFC\xDF"
                                      "e \x84\x80\x93\xC4\x97"));
    QCOMPARE(edit.Length(), 11);
}

void EditTest::editAutoSelect_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Tab") << "tab"
                         << "Hallo";
    QTest::newRow("Shift+Tab") << "backtab"
                               << "Hallo";
    QTest::newRow("mouse click") << "click"
                                 << "";
}

void EditTest::editAutoSelect() {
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
    support::Activate(form);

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

void EditTest::returnInEditLeavesButton() {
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
    support::Activate(form);
    QCOMPARE(QApplication::focusWidget(), &edit);

    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks, 0);
    QCOMPARE(QApplication::focusWidget(), &edit);
}

QTEST_MAIN(EditTest)
#include "EditTest.moc"
