// The break runner refuses texts it cannot break at once, before it loads any language data:
// here the language data is missing, so a refusal that waited for the load would name the
// data instead of the text.
#include "BreakRunner.h"
#include "ModelDirectory.h"

#include <QSignalSpy>
#include <QTest>

class BreakRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // a folder that holds no models: loading them fails
        qputenv(breaker::ModelDirectory::kVariable, "/nonexistent/morvalit-models");
    }

    void refusesTheTextsBeforeLoadingModels_data() {
        QTest::addColumn<QString>("ciphertext");
        QTest::addColumn<int>("side"); // 0: every side
        QTest::addColumn<QString>("crib");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong length")
            << "ABCDEFG" << 0 << ""
            << "Keine Seite passt zu 7 Zeichen: Die Länge muss ein Vielfaches von Seite × Seite "
               "sein.";
        QTest::newRow("side chosen does not fit")
            << "ABCDEFGHIJKLMNOP" << 3 << ""
            << "Die gewählte Seite passt nicht zu 16 Zeichen: Die Länge muss ein Vielfaches von "
               "Seite × Seite sein.";
        QTest::newRow("crib that cannot stand")
            << "ABCDEFGHIJKLMNOP" << 0 << "ZEBRA"
            << "Das bekannte Wort kann nicht im Geheimtext stehen: Ihm fehlen Buchstaben des "
               "Wortes.";
    }

    void refusesTheTextsBeforeLoadingModels() {
        QFETCH(QString, ciphertext);
        QFETCH(int, side);
        QFETCH(QString, crib);
        QFETCH(QString, message);
        workshop::BreakRunner runner;
        QSignalSpy failed(&runner, &workshop::BreakRunner::failed);
        workshop::BreakOrder order;
        order.ciphertexts = {ciphertext.toStdU32String()};
        if (side != 0) {
            order.side = side;
        }
        order.crib = crib.toStdU32String();
        QVERIFY(runner.start(order));
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().first().toString(), message);
        QVERIFY(!runner.running());
    }
};

QTEST_MAIN(BreakRunnerTest)
#include "BreakRunnerTest.moc"
