// The button, clicked by mouse and by the keys that click it.

#include "Button.h"
#include "Application.h"
#include "Form.h"
#include "Window.h"

#include <QtTest>

using namespace tk;

class ButtonTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }

    void buttonKeys_data();
    void buttonKeys();
};

void ButtonTest::buttonKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void ButtonTest::buttonKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Form form;
    form.SetClientSize(200, 60);
    Button button(&form);
    button.setGeometry(10, 10, 80, 24);
    int clicks = 0;
    button.OnClick = [&clicks] { ++clicks; };
    form.show();
    support::Activate(form);
    button.setFocus();

    QTest::keyClick(&button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicks, 1);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

QTEST_MAIN(ButtonTest)
#include "ButtonTest.moc"
