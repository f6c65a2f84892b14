// Printing from the workshop speaks the user's language: the card, the letter squares and the
// errors in German or English, numbers written as the locale writes them, one word for a cell,
// and a 50 mm scale bar on the card. The file dialog writes SVG when its SVG filter is chosen
// and a name is typed without a suffix, and names listed files without reading them.

#include "CipherPanel.h"
#include "Werkstatt.h"

#include "BoxCloser.h"
#include "GrilleText.h"
#include "ModalDriver.h"
#include "PdfWords.h"
#include "PrintFileDialog.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace workshop;

class WerkstattPrintLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void printedTexts_data();
    void printedTexts();
    void svgFilterWritesSvg();
    void fileDialogDoesNotReadFiles();

private:
    QTemporaryDir dir_;
};

void WerkstattPrintLanguageTest::printedTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("card");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("German card") << "de_DE" << true
                                 << QStringList{"6 × 6 Zellen zu 7,5 mm", "im Uhrzeigersinn",
                                                "Die grauen Zellen ausschneiden",
                                                "Mit 100 % drucken", "misst 50 mm"}
                                 << QStringList{"Feld", "cells"};
    QTest::newRow("English card") << "en_US" << true
                                  << QStringList{"6 × 6 cells of 7.5 mm", "turned clockwise",
                                                 "Cut out the grey cells", "Print at 100 %",
                                                 "measures 50 mm"}
                                  << QStringList{"Feld", "Zelle", "Uhrzeigersinn"};
    QTest::newRow("German squares")
        << "de_DE" << false
        << QStringList{"Quadrat 1 von 1", "Stellung 1: rot", "schwarz: Füllzeichen"}
        << QStringList{"Square"};
    QTest::newRow("English squares")
        << "en_US" << false << QStringList{"Square 1 of 1", "Position 1: red", "black: padding"}
        << QStringList{"Quadrat", "Stellung"};
}

// The words of the printed page, and of the error for a file that cannot be written.
void WerkstattPrintLanguageTest::printedTexts() {
    QFETCH(QString, locale);
    QFETCH(bool, card);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    QLocale::setDefault(QLocale(locale));
    Werkstatt werkstatt;
    werkstatt.open(cipher::parseKey("010203123"),
                   QStringLiteral("KOMM UND BRING VELMO NACH TRELLINGEN"));
    werkstatt.cipherPanel()->encrypt();
    const QString pdf = dir_.filePath(locale + (card ? "-card.pdf" : "-squares.pdf"));
    QVERIFY(card ? werkstatt.printCard(pdf, 7.5) : werkstatt.printSquares(pdf));
    const printtest::PdfWords words(pdf, 1);
    QVERIFY2(words.error().isEmpty(), qPrintable(words.error()));
    const QString text = words.text();
    for (const QString& phrase : expected) {
        QVERIFY2(text.contains(phrase), qPrintable(phrase + " not in: " + text));
    }
    for (const QString& word : absent) {
        QVERIFY2(!text.contains(word), qPrintable(word + " in: " + text));
    }

    support::BoxCloser boxes;
    const QString missing = dir_.filePath(QStringLiteral("missing/x.pdf"));
    QVERIFY(!(card ? werkstatt.printCard(missing, 7.5) : werkstatt.printSquares(missing)));
    QCOMPARE(boxes.count, 1);
    const QString cannot = locale.startsWith(QLatin1String("en")) ? "cannot be written"
                                                                  : "kann nicht geschrieben werden";
    QVERIFY2(boxes.text.contains(cannot), qPrintable(boxes.text));
    QLocale::setDefault(QLocale::c());
}

// The print file dialog with the SVG filter chosen and "card" typed gives card.svg, which the
// workshop writes as SVG.
void WerkstattPrintLanguageTest::svgFilterWritesSvg() {
    PrintFileDialog files(QStringLiteral("Drucken nach"),
                          {QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)")});
    files.setDirectory(dir_.path());
    files.selectNameFilter(QStringLiteral("SVG (*.svg)"));
    files.selectFile(QStringLiteral("card"));
    files.accept();
    QCOMPARE(files.result(), int(QDialog::Accepted));
    const QString path = files.selectedFiles().value(0);
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("card.svg"));
    Werkstatt werkstatt;
    QVERIFY(werkstatt.printCard(path, 10));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("card.pdf"))));
    QFile svg(path);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QCOMPARE(svg.read(5), QByteArray("<?xml"));
}

// A file whose name does not tell its type is listed without being read: a read of
// /proc/kmsg, as root, never returns. Here a file named "notes" holds a PDF's first bytes.
void WerkstattPrintLanguageTest::fileDialogDoesNotReadFiles() {
    QTemporaryDir folder;
    QFile notes(folder.filePath(QStringLiteral("notes")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    QVERIFY(notes.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n") > 0);
    notes.close();
    Werkstatt werkstatt;
    QString type;
    workshoptest::ModalDriver driver([&](QWidget* modal) {
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            files->setDirectory(folder.path());
            auto* model = files->findChild<QFileSystemModel*>();
            QVERIFY(model != nullptr);
            const QModelIndex index = model->index(notes.fileName());
            QTRY_VERIFY(!model->type(index).isEmpty() &&
                        model->type(index) != QLatin1String("File"));
            QTest::qWait(200);
            type = model->type(index);
            files->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->accept();
        }
    });
    werkstatt.printAction()->trigger();
    QCOMPARE(driver.handled, 2);
    QVERIFY2(!type.contains(QLatin1String("PDF")), qPrintable(type));
}

QTEST_MAIN(WerkstattPrintLanguageTest)
#include "WerkstattPrintLanguageTest.moc"
