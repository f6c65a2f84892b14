// With the desktop in English the workshop's texts are English, through the translation built
// from workshop/translations.

#include "BreakPanel.h"
#include "BreakRunner.h"
#include "CipherPanel.h"
#include "GrillePanel.h"
#include "GrilleView.h"
#include "Translation.h"
#include "Werkstatt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace workshop;

class WerkstattEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Translation::install(*QCoreApplication::instance())); }
    void textsAreEnglish_data();
    void textsAreEnglish();
};

void WerkstattEnglishTest::textsAreEnglish_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("english");

    Werkstatt werkstatt;
    QTest::newRow("window title") << werkstatt.windowTitle() << "Morvalit Workshop";
    QTest::newRow("encrypt button")
        << werkstatt.cipherPanel()->encryptButton()->text() << "E&ncrypt ↓";
    QTest::newRow("tab") << werkstatt.tabs()->tabText(2) << "&Break";
    QTest::newRow("cell read-out") << werkstatt.grillePanel()->view()->cellText(0, 0) << "hole";
    werkstatt.grillePanel()->keyEdit()->setText(QStringLiteral("x"));
    QTest::keyClicks(werkstatt.grillePanel()->keyEdit(), QStringLiteral("y"));
    QTest::newRow("message for a key")
        << werkstatt.grillePanel()->keyMessage()->text()
        << "A key has 4, 9, 16 … (even side) or 3, 7, 13 … characters (odd side); this one has 2.";
    QTest::newRow("ciphertext read as printed")
        << BreakPanel::tr("Wie gedruckt gelesen, ohne %1: %n Zeichen.", nullptr, 36)
               .arg(BreakPanel::tr("%n Leerzeichen", nullptr, 1) + BreakPanel::tr(" und ") +
                    BreakPanel::tr("%n Zeilenwechsel", nullptr, 2))
        << "Read as printed, without 1 space and 2 line breaks: 36 characters.";
    QTest::newRow("length no side fits")
        << BreakRunner::describe(breaker::BreakError("no grille side fits 7 characters",
                                                     breaker::BreakError::Kind::NoSideFits, 7))
        << "No grille side fits 7 characters: the length must be a multiple of side × side.";
    QTest::newRow("language data damaged")
        << BreakRunner::describe(breaker::BreakError("cannot read /x/de-letters.lm",
                                                     breaker::BreakError::Kind::ModelUnusable))
        << "The language data is damaged or unreadable (cannot read /x/de-letters.lm). "
           "Installing Morvalit again restores it.";
    QTest::newRow("language data missing")
        << BreakRunner::describe(breaker::BreakError("/x/de-letters.lm is missing",
                                                     breaker::BreakError::Kind::ModelMissing))
        << "The language data is missing (/x/de-letters.lm is missing). Installing Morvalit "
           "again restores it.";
    QTest::newRow("language data not built yet")
        << BreakRunner::describe(breaker::BreakError("/x/de-letters.lm is not built yet",
                                                     breaker::BreakError::Kind::ModelNotBuilt))
        << "The language data is still being built (/x/de-letters.lm is not built yet). It will "
           "be ready in a few minutes; then please press “Break” again.";
}

void WerkstattEnglishTest::textsAreEnglish() {
    QFETCH(QString, shown);
    QFETCH(QString, english);
    QCOMPARE(shown, english);
}

QTEST_MAIN(WerkstattEnglishTest)
#include "WerkstattEnglishTest.moc"
