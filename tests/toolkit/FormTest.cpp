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

QTEST_MAIN(FormTest)
#include "FormTest.moc"
