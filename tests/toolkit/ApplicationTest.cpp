// The application services: the error text and the error box, now and once the event is done.

#include "Application.h"
#include "BoxCloser.h"
#include "Button.h"
#include "Form.h"
#include "Window.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>
#include <stdexcept>

using namespace tk;

using support::BoxCloser;

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }

    void messageText_data();
    void messageText();
    void errorBoxFromHandler();
    void errorBoxLater();
};

void ApplicationTest::messageText_data() {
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

void ApplicationTest::messageText() {
    QFETCH(QByteArray, what);
    QFETCH(QString, expected);
    QCOMPARE(Application::MessageText(std::runtime_error(what.toStdString())), expected);
}

void ApplicationTest::errorBoxFromHandler() {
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
    support::Activate(form);

    BoxCloser seen;
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.objectName, QStringLiteral("ErrorBox"));
    QCOMPARE(seen.title, Application::Title());
    QCOMPARE(seen.title, QStringLiteral("ApplicationTest"));
    QCOMPARE(seen.text, QStringLiteral("x."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

void ApplicationTest::errorBoxLater() {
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

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
