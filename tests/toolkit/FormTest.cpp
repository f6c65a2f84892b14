// The form: its own tab order.

#include "Form.h"
#include "Application.h"
#include "Button.h"
#include "Edit.h"
#include "Window.h"

#include <QApplication>
#include <QtTest>

using namespace tk;

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }

    void tabOrderWrapsAndSkipsDisabled();
    void tabFollowsFocusProxies();
};

void FormTest::tabOrderWrapsAndSkipsDisabled() {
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
    support::Activate(form);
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

// An entry that takes no focus itself hands it on to its focus proxy, in both directions.
void FormTest::tabFollowsFocusProxies() {
    Form form;
    form.SetClientSize(300, 110);
    Edit first(&form);
    first.setGeometry(10, 10, 80, 24);
    QWidget box(&form);
    box.setGeometry(10, 40, 200, 30);
    box.setFocusPolicy(Qt::NoFocus);
    Edit inner(&box);
    inner.setGeometry(0, 0, 80, 24);
    box.setFocusProxy(&inner);
    Button last(&form);
    last.setGeometry(10, 80, 80, 24);
    form.SetTabOrder({&first, &box, &last});
    form.Show();
    support::Activate(form);
    QCOMPARE(QApplication::focusWidget(), &first);

    QTest::keyClick(&first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &inner);
    QTest::keyClick(&inner, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &last);
    QTest::keyClick(&last, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &inner);
}

QTEST_MAIN(FormTest)
#include "FormTest.moc"
