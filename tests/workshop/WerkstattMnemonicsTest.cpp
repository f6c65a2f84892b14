// In German and in English, no two texts that the workshop shows at once underline the same
// letter: Alt with that letter would only cycle between them.

#include "PrintDialog.h"
#include "Werkstatt.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace workshop;

namespace {

// The texts shown in window, by the key their underlined letter answers to.
QMap<QString, QStringList> textsByKey(QWidget& window) {
    QMap<QString, QStringList> texts;
    const auto add = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) {
            texts[key.toString()].append(text);
        }
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window)) {
            add(button->text());
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr && label->isVisibleTo(&window)) {
            add(label->text());
        }
    }
    for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
        for (int tab = 0; bar->isVisibleTo(&window) && tab < bar->count(); ++tab) {
            add(bar->tabText(tab));
        }
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (const QAction* menu : bar->actions()) {
            add(menu->text());
        }
    }
    return texts;
}

QString clashes(const QMap<QString, QStringList>& texts) {
    QStringList found;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (it.value().size() > 1) {
            found.append(it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", ")));
        }
    }
    return found.join(QStringLiteral("; "));
}

} // namespace

class WerkstattMnemonicsTest : public QObject {
    Q_OBJECT

private slots:
    void eachKeyNamesOneText_data();
    void eachKeyNamesOneText();
};

void WerkstattMnemonicsTest::eachKeyNamesOneText_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("tab"); // -1: the print dialog

    for (const bool english : {false, true}) {
        const char* language = english ? "English" : "German";
        QTest::addRow("%s, encrypting", language) << english << 0;
        QTest::addRow("%s, step by step", language) << english << 1;
        QTest::addRow("%s, breaking", language) << english << 2;
        QTest::addRow("%s, print dialog", language) << english << -1;
    }
}

void WerkstattMnemonicsTest::eachKeyNamesOneText() {
    QFETCH(bool, english);
    QFETCH(int, tab);
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QLocale(QLocale::English), QStringLiteral("morvalit_werkstatt"),
                                QStringLiteral("_"), QStringLiteral(":/workshop/translations")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    Werkstatt werkstatt;
    std::unique_ptr<QWidget> window;
    if (tab < 0) {
        window = std::make_unique<PrintDialog>(true, &werkstatt);
    } else {
        werkstatt.tabs()->setCurrentIndex(tab);
    }
    QWidget& shown = window ? *window : werkstatt;
    const QMap<QString, QStringList> texts = textsByKey(shown);
    QVERIFY2(texts.size() >= 4, "too few underlined letters found: the search misses widgets");
    QVERIFY2(clashes(texts).isEmpty(), qPrintable(clashes(texts)));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(WerkstattMnemonicsTest)
#include "WerkstattMnemonicsTest.moc"
