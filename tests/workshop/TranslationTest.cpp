// The workshop speaks the desktop's language however it is opened, and so do Qt's own buttons
// and dialogs in it: run once with the desktop in English and once in German.

#include "Application.h"
#include "Telvarin.h"
#include "Werkstatt.h"
#include "ZufallsGenerator.h"
#include "Zustand.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void openedFromTheMainWindow();
};

// The main window is German either way; the workshop it opens and the Qt buttons in it follow
// the desktop.
void TranslationTest::openedFromTheMainWindow() {
    const bool english = QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("en"));
    tk::Application::Initialize();
    grille::TZustand state;
    grille::TZufallsGenerator random;
    TTelvarin window(state, random);
    window.OpenWorkshop();
    QVERIFY(window.Workshop() != nullptr);
    QCOMPARE(window.Workshop()->windowTitle(),
             english ? QStringLiteral("Morvalit Workshop") : QStringLiteral("Morvalit Werkstatt"));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(),
             english ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
    delete window.Workshop();
}

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
