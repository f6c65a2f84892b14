// Printing from the workshop: the card and the letter squares land in the file asked for, in the
// format its suffix names, and a file that cannot be written or nothing to print is told in a
// message box, never reported as printed.

#include "CipherPanel.h"
#include "GrillePanel.h"
#include "Werkstatt.h"

#include "BoxCloser.h"
#include "GrilleText.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace workshop;

class WerkstattPrintTest : public QObject {
    Q_OBJECT

private slots:
    void printing_data();
    void printing();
};

void WerkstattPrintTest::printing_data() {
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("cellMillimetres");
    QTest::addColumn<bool>("encryptFirst");
    QTest::addColumn<QString>("fileName");
    // What the file starts with, or empty when printing must fail.
    QTest::addColumn<QByteArray>("fileStart");
    // Part of the message box's text when it fails.
    QTest::addColumn<QString>("message");

    const QString standard = QStringLiteral("010203123");
    QTest::newRow("card as PDF") << true << standard << 10.0 << false << "card.pdf"
                                 << QByteArray("%PDF") << QString();
    QTest::newRow("card as SVG by suffix")
        << true << standard << 7.5 << false << "card.SVG" << QByteArray("<?xml") << QString();
    QTest::newRow("squares as PDF")
        << false << standard << 10.0 << true << "squares.pdf" << QByteArray("%PDF") << QString();
    QTest::newRow("card into a missing folder")
        << true << standard << 10.0 << false << "missing/card.pdf" << QByteArray()
        << "missing/card.pdf";
    QTest::newRow("squares into a missing folder")
        << false << standard << 10.0 << true << "missing/squares.pdf" << QByteArray()
        << "missing/squares.pdf";
    QTest::newRow("squares before any run")
        << false << standard << 10.0 << false << "squares.pdf" << QByteArray() << "erst ver";
    QTest::newRow("card too large for A3") << true << QString(QStringLiteral("0")).repeated(36)
                                           << 40.0 << false << "big.pdf" << QByteArray() << "A3";
}

void WerkstattPrintTest::printing() {
    QFETCH(bool, card);
    QFETCH(QString, key);
    QFETCH(double, cellMillimetres);
    QFETCH(bool, encryptFirst);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, fileStart);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    Werkstatt werkstatt;
    werkstatt.open(cipher::parseKey(key.toStdString()),
                   QStringLiteral("KOMM UND BRING VELMO NACH TRELLINGEN"));
    if (encryptFirst) {
        werkstatt.cipherPanel()->encrypt();
        QVERIFY(werkstatt.cipherPanel()->lastRun().has_value());
    }

    support::BoxCloser boxes;
    const bool printed =
        card ? werkstatt.printCard(path, cellMillimetres) : werkstatt.printSquares(path);
    QCOMPARE(printed, !fileStart.isEmpty());
    QFile file(path);
    if (fileStart.isEmpty()) {
        QCOMPARE(boxes.count, 1);
        QVERIFY2(boxes.text.contains(message), qPrintable(boxes.text));
        QVERIFY(!file.exists());
        return;
    }
    QCOMPARE(boxes.count, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(fileStart.size()), fileStart);
}

QTEST_MAIN(WerkstattPrintTest)
#include "WerkstattPrintTest.moc"
