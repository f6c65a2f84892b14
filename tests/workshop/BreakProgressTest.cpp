// The progress of a break as the workshop shows it: the figure only once there is a best text,
// that text on one line, the bar counting a stage whose total is known, and screen readers
// told only when the best text changes, at most every few seconds; also through a real break.

#include "BreakProgress.h"
#include "BreakPanel.h"
#include "Werkstatt.h"

#include "BlockCipher.h"
#include "Permutation.h"
#include "StandardGrille.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <vector>

using namespace workshop;

namespace {

// What screen readers were told: the status label's accessible name, set only to announce, as
// it changes; the name is read after each step, since the offscreen platform has no
// accessibility bridge to hear the events.
class Announcements {
public:
    explicit Announcements(const QLabel* status) : status_(status) { look(); }
    void look() {
        const QString name = status_->accessibleName();
        if (names_.isEmpty() || names_.back() != name) {
            names_ << name;
        }
    }
    // After the first, which was there before.
    QStringList names() const { return names_.mid(1); }

private:
    const QLabel* status_;
    QStringList names_;
};

breaker::Progress exhaustive(double seconds, std::uint64_t done, std::uint64_t total) {
    breaker::Progress progress;
    progress.seconds = seconds;
    progress.keysTried = done;
    progress.stage.kind = breaker::SearchStage::Kind::Exhaustive;
    progress.stage.firstLayout = 1;
    progress.stage.lastLayout = 1;
    progress.stage.layouts = 2;
    progress.stage.sides = {6};
    progress.stage.direction = cipher::Direction::Clockwise;
    progress.stage.total = total;
    progress.done = done;
    return progress;
}

breaker::Progress withBest(breaker::Progress progress, const std::u32string& text) {
    progress.haveBest = true;
    progress.bitsPerCharacter = 4.25;
    progress.bestPlaintext = text;
    return progress;
}

// A bar and status shown by one BreakProgress, in a run begun as the panel begins one.
struct Shown {
    QWidget parent;
    QProgressBar* bar = new QProgressBar(&parent);
    QLabel* status = new QLabel(&parent);
    BreakProgress progress{bar, status};

    Shown() {
        progress.begin();
        progress.announce(QStringLiteral("Knacken läuft …"));
    }
};

struct Feed {
    const char* name;
    // The best text at a second of the search, empty for none yet.
    std::function<std::u32string(double seconds)> best;
    QStringList heard; // the announcements, in order; %1 for the text of each
};

} // namespace

class BreakProgressTest : public QObject {
    Q_OBJECT

private slots:
    void statusAndBarFollowTheSearch();
    void theStatusDoesNotShrinkDuringASearch();
    void theStatusIsEnglishInAnEnglishWorkshop();
    void screenReadersHearTheBestTextWhenItChanges();
    void aRealBreakIsHeardRarelyAndCounted();
};

void BreakProgressTest::statusAndBarFollowTheSearch() {
    Shown shown;
    QCOMPARE(shown.bar->maximum(), 0); // busy before a stage is known

    shown.progress.show(exhaustive(1.5, 1024, 4096));
    QCOMPARE(shown.status->text(),
             QStringLiteral("1.5 s, 1024 Schlüssel probiert, Anordnung 1/2, "
                            "Seite 6, im Uhrzeigersinn: Schlüssel 1024/4096"));
    QVERIFY(shown.bar->maximum() > 0);
    QCOMPARE(shown.bar->value(), shown.bar->maximum() / 4);

    shown.progress.show(withBest(exhaustive(1.7, 2048, 4096), U"ERSTE ZEILE\nZWEITE\r\nDRITTE"));
    QVERIFY2(shown.status->text().endsWith(QStringLiteral(
                 "; bisher am besten (4.250 Bit je Zeichen): ERSTE ZEILE ZWEITE  DRITTE")),
             qPrintable(shown.status->text()));
    QCOMPARE(shown.bar->value(), shown.bar->maximum() / 2);

    breaker::Progress unknown = exhaustive(1.9, 2048, 0);
    shown.progress.show(unknown);
    QCOMPARE(shown.bar->maximum(), 0);

    shown.progress.end(true);
    QVERIFY(shown.bar->maximum() > 0);
    QCOMPARE(shown.bar->value(), shown.bar->maximum());
}

// The status keeps the room it had during a search, so that the candidates below stay put
// while the text changes length; the room is given back when the search ends.
void BreakProgressTest::theStatusDoesNotShrinkDuringASearch() {
    Shown shown;
    shown.status->setWordWrap(true);
    shown.status->resize(300, shown.status->height());
    const int reserved = shown.status->minimumHeight();
    QVERIFY(reserved >= 3 * shown.status->fontMetrics().lineSpacing());
    shown.progress.show(withBest(exhaustive(1.0, 1, 2), std::u32string(80, U'W')));
    const int grown = shown.status->minimumHeight();
    QVERIFY(grown > reserved);
    shown.progress.show(withBest(exhaustive(2.0, 2, 2), U"KURZ"));
    QCOMPARE(shown.status->minimumHeight(), grown);
    shown.progress.end(true);
    QCOMPARE(shown.status->minimumHeight(), 0);
}

void BreakProgressTest::theStatusIsEnglishInAnEnglishWorkshop() {
    QTranslator english;
    QVERIFY(english.load(QLocale(QLocale::English), QStringLiteral("morvalit_werkstatt"),
                         QStringLiteral("_"), QStringLiteral(":/workshop/translations")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    Shown shown;
    breaker::Progress progress = withBest(exhaustive(1.5, 1024, 4096), U"TEXT");
    progress.stage.centreOpen = false;
    shown.progress.show(progress);
    breaker::Progress annealing = exhaustive(2.5, 2048, 4096);
    annealing.stage.kind = breaker::SearchStage::Kind::Annealing;
    annealing.stage.lastLayout = 2;
    annealing.stage.sides = {9, 10};
    annealing.stage.direction = cipher::Direction::Counterclockwise;
    shown.progress.show(annealing);
    const QString annealed = shown.status->text();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(shown.status->accessibleName(),
             QStringLiteral("1.5 s, 1024 keys tried, layout 1/2, side 6, clockwise, centre closed: "
                            "keys 1024/4096; best so far (4.250 bits per character): TEXT"));
    QCOMPARE(annealed,
             QStringLiteral("2.5 s, 2048 keys tried, layouts 1-2/2, sides 9,10, "
                            "counter-clockwise, simulated annealing: restarts 2048/4096"));
}

// The search reports 50 times a second for 20 seconds.
void BreakProgressTest::screenReadersHearTheBestTextWhenItChanges() {
    const std::vector<Feed> feeds = {
        {"no best yet", [](double) { return std::u32string(); }, {}},
        {"one best throughout",
         [](double) { return std::u32string(U"EIN TEXT"); },
         {QStringLiteral("EIN TEXT")}},
        {"a new best every half second",
         [](double seconds) {
             return std::u32string(U"TEXT ") +
                    static_cast<char32_t>(U'A' + static_cast<unsigned>(seconds * 2) % 26U);
         },
         {QStringLiteral("TEXT A"), QStringLiteral("TEXT K"), QStringLiteral("TEXT U"),
          QStringLiteral("TEXT E")}},
        {"the last best is heard after a pause",
         [](double seconds) { return std::u32string(seconds < 1 ? U"ERSTER" : U"ZWEITER"); },
         {QStringLiteral("ERSTER"), QStringLiteral("ZWEITER")}},
    };
    for (const Feed& feed : feeds) {
        Shown shown;
        Announcements announcements(shown.status);
        for (int tick = 0; tick < 1000; ++tick) {
            const double seconds = tick * 0.02;
            const std::u32string best = feed.best(seconds);
            const breaker::Progress progress =
                exhaustive(seconds, 10U * static_cast<unsigned>(tick), 100000);
            shown.progress.show(best.empty() ? progress : withBest(progress, best));
            announcements.look();
        }
        QStringList heard;
        for (const QString& name : announcements.names()) {
            heard << name.section(QStringLiteral(": "), -1);
        }
        QVERIFY2(heard == feed.heard,
                 qPrintable(QStringLiteral("%1: heard %2").arg(feed.name, heard.join(u'|'))));
    }
}

// The standard grille's sample broken for real: the bar counts the keys of the exhaustive
// search, and screen readers are told far less than the 50 reports a second.
void BreakProgressTest::aRealBreakIsHeardRarelyAndCounted() {
    const cipher::Permutation permutation(cipher::standardGrille(), cipher::Direction::Clockwise);
    const std::u32string plaintext = U"KOMM UND BRING VELMO NACH TRELLINGEN";
    const std::u32string ciphertext =
        cipher::encrypt(permutation, plaintext, cipher::Padding::character(U' '));
    Werkstatt werkstatt;
    BreakPanel* panel = werkstatt.breakPanel();
    panel->ciphertextEdit()->setPlainText(
        QString::fromUcs4(ciphertext.data(), static_cast<qsizetype>(ciphertext.size())));
    Announcements announcements(panel->statusLabel());
    bool counted = false;
    QTimer sample;
    connect(&sample, &QTimer::timeout, [&] {
        announcements.look();
        counted = counted || (panel->running() && panel->progressBar()->maximum() > 0);
    });
    sample.start(5);
    QSignalSpy finished(panel, &BreakPanel::finished);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QVERIFY(finished.wait(120000));
    announcements.look();
    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    QVERIFY(counted);
    // "Knacken läuft", a best text every five seconds at most, and the result.
    const double most = 3 + seconds / BreakProgress::kAnnounceSeconds;
    QVERIFY2(static_cast<double>(announcements.names().size()) <= most,
             qPrintable(QStringLiteral("%1 announcements in %2 s:\n%3")
                            .arg(announcements.names().size())
                            .arg(seconds)
                            .arg(announcements.names().join(u'\n'))));
}

QTEST_MAIN(BreakProgressTest)
#include "BreakProgressTest.moc"
