// "Datei → Klassensatz drucken …" makes a class set through its dialog and the file dialog:
// the choices reach the PDF, the preview shows the first page or why there is none, and a
// message list that cannot be used is told in a message box. Run in German and in English.

#include "ClassSetDialog.h"
#include "Translation.h"
#include "Werkstatt.h"

#include "BoxCloser.h"
#include "ModalDriver.h"
#include "PdfWords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace workshop;

namespace {

bool english() {
    return QLocale().language() == QLocale::English;
}

} // namespace

class WerkstattClassSetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void setThroughDialog();
    void previewTellsFault();
    void unusableListInMessageBox();

private:
    QTemporaryDir dir_;
};

void WerkstattClassSetTest::initTestCase() {
    QCOMPARE(Translation::install(*QCoreApplication::instance()), english());
}

// Four partner cards of side 5 on US Letter, English messages with spaces: the file typed
// without a suffix becomes a PDF of eight student pages and the answer sheet, in the window's
// language.
void WerkstattClassSetTest::setThroughDialog() {
    Werkstatt werkstatt;
    QCOMPARE(werkstatt.classSetAction()->text(), english()
                                                     ? QStringLiteral("Print a &class set …")
                                                     : QStringLiteral("&Klassensatz drucken …"));
    const QString typed = dir_.filePath(QStringLiteral("klasse"));
    QString dialogTitle;
    bool previewShown = false;
    workshoptest::ModalDriver driver([&](QWidget* modal) {
        if (auto* choice = qobject_cast<ClassSetDialog*>(modal)) {
            dialogTitle = choice->windowTitle();
            choice->countBox()->setValue(4);
            choice->sideBox()->setValue(5);
            choice->directionBox()->setCurrentIndex(1);
            choice->kindBox()->setCurrentIndex(2);
            choice->languageBox()->setCurrentIndex(1);
            choice->lettersOnlyBox()->setChecked(false);
            choice->seedBox()->setValue(2026);
            choice->paperBox()->setCurrentIndex(1);
            previewShown = !choice->preview()->pixmap().isNull();
            choice->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->selectFile(typed);
            static_cast<QDialog*>(files)->accept();
        }
    });
    werkstatt.classSetAction()->trigger();
    QCOMPARE(driver.handled, 2);
    QCOMPARE(dialogTitle, english() ? QStringLiteral("Print a class set")
                                    : QStringLiteral("Klassensatz drucken"));
    QVERIFY(previewShown);

    const QString pdf = typed + QStringLiteral(".pdf");
    QVERIFY(QFile::exists(pdf));
    const printtest::PdfWords second(pdf, 2);
    QVERIFY2(second.error().isEmpty(), qPrintable(second.error()));
    QVERIFY2(
        second.text().contains(english() ? "Partners – Card no. 1B" : "Partner – Karte Nr. 1B"),
        qPrintable(second.text()));
    const printtest::PdfWords sheet(pdf, 9);
    QVERIFY2(sheet.text().contains(
                 "morvalit-cli class-set --count 4 --side 5 --direction ccw --kind partner "
                 "--lang en --paper letter --seed 2026 --spaces"),
             qPrintable(sheet.text()));
    QVERIFY(sheet.text().contains(english() ? "Answer sheet" : "Lösungsblatt"));
    QVERIFY(printtest::PdfWords(pdf, 10).words().empty());
}

// Side 4 holds no built-in sentence: the preview says so instead of a page.
void WerkstattClassSetTest::previewTellsFault() {
    ClassSetDialog dialog(Werkstatt::printLanguage());
    QVERIFY(!dialog.preview()->pixmap().isNull());
    dialog.sideBox()->setValue(4);
    QVERIFY(dialog.preview()->pixmap().isNull());
    QVERIFY2(dialog.preview()->text().contains("16"), qPrintable(dialog.preview()->text()));
    dialog.sideBox()->setValue(6);
    QVERIFY(!dialog.preview()->pixmap().isNull());
}

// An own list with a message too long for the grille: a message box, and no file.
void WerkstattClassSetTest::unusableListInMessageBox() {
    const QString list = dir_.filePath(QStringLiteral("list.txt"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("Kurz und gut\nDieser Satz passt nicht in vier mal vier\n") > 0);
    file.close();
    Werkstatt werkstatt;
    print::ClassSetSettings settings;
    settings.side = 4;
    const QString pdf = dir_.filePath(QStringLiteral("never.pdf"));
    support::BoxCloser boxes;
    QVERIFY(!werkstatt.printClassSet(pdf, settings, list));
    QCOMPARE(boxes.count, 1);
    QVERIFY2(boxes.text.contains(english() ? "line 2" : "Zeile 2"), qPrintable(boxes.text));
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(WerkstattClassSetTest)
#include "WerkstattClassSetTest.moc"
