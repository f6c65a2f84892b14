// A refused key or pattern, and a refused run of the cipher panel, are told to assistive tools as
// they are shown: the line's name changes and an alert goes out. Runs on a real display, where
// Qt reports to assistive tools at all.

#include "CipherPanel.h"
#include "GrillePanel.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <vector>

using namespace workshop;

namespace {

struct Heard {
    QAccessible::Event type;
    QObject* object;
};

std::vector<Heard>& heard() {
    static std::vector<Heard> events;
    return events;
}

void listen(QAccessibleEvent* event) {
    heard().push_back({event->type(), event->object()});
}

bool wasHeard(QAccessible::Event type, const QObject* object) {
    for (const Heard& h : heard()) {
        if (h.type == type && h.object == object) {
            return true;
        }
    }
    return false;
}

} // namespace

class FaultLabelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void grilleFaultsAreAnnounced();
    void cipherFaultsAreAnnounced();
};

void FaultLabelTest::init() {
    QAccessible::installUpdateHandler(&listen);
    QAccessible::setActive(true);
    heard().clear();
}

void FaultLabelTest::cleanup() {
    QAccessible::installUpdateHandler(nullptr);
}

void FaultLabelTest::grilleFaultsAreAnnounced() {
    GrillePanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    heard().clear();
    QTest::keyClicks(panel.keyEdit(), QStringLiteral("x"));
    panel.patternEdit()->setPlainText(QStringLiteral("O#\n#x"));
    for (const QLabel* label : {panel.keyMessage(), panel.patternMessage()}) {
        QVERIFY(!label->text().isEmpty());
        QVERIFY2(wasHeard(QAccessible::NameChanged, label), qPrintable(label->text()));
        QVERIFY2(wasHeard(QAccessible::Alert, label), qPrintable(label->text()));
    }
}

void FaultLabelTest::cipherFaultsAreAnnounced() {
    GrillePanel grille;
    grille.setGrille(cipher::Grille(4), cipher::Direction::Clockwise);
    CipherPanel panel(grille.editor());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.plaintextEdit()->setPlainText(QStringLiteral("ABC"));
    heard().clear();
    QTest::mouseClick(panel.encryptButton(), Qt::LeftButton);
    QVERIFY(!panel.message()->text().isEmpty());
    QVERIFY2(wasHeard(QAccessible::Alert, panel.message()), qPrintable(panel.message()->text()));
}

QTEST_MAIN(FaultLabelTest)
#include "FaultLabelTest.moc"
