// Closing the workshop (Ctrl+W, the menu, the window's frame) asks first when typed texts or a
// running break would be lost, and only then.

#include "BreakPanel.h"
#include "CipherPanel.h"
#include "Werkstatt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace workshop;

namespace {

// Answers the next question box with the button given, counting the questions.
class Answer {
public:
    explicit Answer(QMessageBox::StandardButton button) : button_(button) {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->button(button_) != nullptr) {
                ++asked;
                box->button(button_)->click();
            }
        });
        poll_.start(10);
    }

    int asked = 0;

private:
    QMessageBox::StandardButton button_;
    QTimer poll_;
};

using Fill = std::function<void(Werkstatt&)>;

} // namespace

Q_DECLARE_METATYPE(Fill)

class WerkstattCloseTest : public QObject {
    Q_OBJECT

private slots:
    void asksOnlyWithSomethingToLose_data();
    void asksOnlyWithSomethingToLose();
};

void WerkstattCloseTest::asksOnlyWithSomethingToLose_data() {
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<bool>("asks");

    QTest::newRow("nothing typed") << Fill([](Werkstatt&) {}) << false;
    QTest::newRow("a plaintext") << Fill([](Werkstatt& w) {
        w.cipherPanel()->plaintextEdit()->setPlainText(QStringLiteral("Treffen um acht"));
    }) << true;
    QTest::newRow("a ciphertext") << Fill([](Werkstatt& w) {
        w.cipherPanel()->ciphertextEdit()->setPlainText(QStringLiteral("TMRMUEEF"));
    }) << true;
    QTest::newRow("a ciphertext to break") << Fill([](Werkstatt& w) {
        w.breakPanel()->ciphertextEdit()->setPlainText(QStringLiteral("KROMEBMMRLI"));
    }) << true;
}

// Ctrl+W (or what closes a window on this desktop) with texts: "Abbrechen" keeps the window and its
// texts, "Schließen" closes it.
void WerkstattCloseTest::asksOnlyWithSomethingToLose() {
    QFETCH(Fill, fill);
    QFETCH(bool, asks);
    Werkstatt werkstatt;
    werkstatt.show();
    QApplication::setActiveWindow(&werkstatt);
    QVERIFY(QTest::qWaitForWindowActive(&werkstatt));
    fill(werkstatt);
    if (asks) {
        Answer cancel(QMessageBox::Cancel);
        QTest::keySequence(&werkstatt, QKeySequence::Close);
        QCOMPARE(cancel.asked, 1);
        QVERIFY(werkstatt.isVisible());
        QApplication::setActiveWindow(&werkstatt);
        QVERIFY(QTest::qWaitForWindowActive(&werkstatt));
    }
    Answer close(QMessageBox::Close);
    QTest::keySequence(&werkstatt, QKeySequence::Close);
    QCOMPARE(close.asked, asks ? 1 : 0);
    QVERIFY(!werkstatt.isVisible());
}

QTEST_MAIN(WerkstattCloseTest)
#include "WerkstattCloseTest.moc"
