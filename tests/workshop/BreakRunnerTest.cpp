// The break runner never keeps the window waiting: texts it cannot break are refused before any
// language data loads, a runner closed while its models load goes at once and stops the load, a
// cancel ends a load, and the data a load lacks is said for what it is. Also the count of search
// threads.

#include "BreakRunner.h"
#include "ModelDirectory.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>

using namespace workshop;

namespace {

BreakOrder sampleOrder() {
    BreakOrder order;
    order.ciphertexts = {U"KROMEBMMRLI LON NGIUNND AGVEC NEH LT"};
    return order;
}

// Loads that hold until the test releases them, or, when they heed it, their stop flag is
// raised; each gives up after a while so that a fault shows as a failure, not a hang.
class GatedLoads {
public:
    ModelCache::Loader loader(bool heedStop) {
        return [this, heedStop](const std::string& language, bool, const std::atomic<bool>* stop) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++entered_;
            stop_ = stop;
            changed_.notify_all();
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!released_ && !(heedStop && stop != nullptr && stop->load()) &&
                   std::chrono::steady_clock::now() < giveUp) {
                changed_.wait_for(lock, std::chrono::milliseconds(5));
            }
            ++ended_;
            changed_.notify_all();
            breaker::BreakModels models;
            models.language = language;
            return models;
        };
    }

    bool waitUntil(const int& count, int wanted) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return count >= wanted; });
    }
    bool waitEntered(int count) { return waitUntil(entered_, count); }
    bool waitEnded(int count) { return waitUntil(ended_, count); }
    int ended() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return ended_;
    }
    bool stopRaised() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return stop_ != nullptr && stop_->load();
    }
    void release() {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    int ended_ = 0;
    bool released_ = false;
    const std::atomic<bool>* stop_ = nullptr;
};

} // namespace

class BreakRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void closingWhileTheModelsLoadWaitsForNothing();
    void cancelEndsTheLoadAndANewRunLoadsAfresh();
    void dataThatIsNotThereIsNamed_data();
    void dataThatIsNotThereIsNamed();
    void oneCoreStaysWithTheWindow_data();
    void oneCoreStaysWithTheWindow();
    void refusesTheTextsBeforeLoadingModels_data();
    void refusesTheTextsBeforeLoadingModels();
};

// As closing the workshop does: the runner goes while its load still runs, and the load is
// told to stop.
void BreakRunnerTest::closingWhileTheModelsLoadWaitsForNothing() {
    GatedLoads gate;
    auto* runner = new BreakRunner(std::make_shared<ModelCache>(2, gate.loader(false)));
    QVERIFY(runner->start(sampleOrder()));
    QVERIFY(gate.waitEntered(1));
    delete runner;
    QCOMPARE(gate.ended(), 0);
    QVERIFY(gate.stopRaised());
    gate.release();
    QVERIFY(gate.waitEnded(1));
}

void BreakRunnerTest::cancelEndsTheLoadAndANewRunLoadsAfresh() {
    GatedLoads gate;
    BreakRunner runner(std::make_shared<ModelCache>(2, gate.loader(true)));
    QSignalSpy finished(&runner, &BreakRunner::finished);
    QVERIFY(runner.start(sampleOrder()));
    QVERIFY(gate.waitEntered(1));
    runner.cancel();
    QCOMPARE(finished.count(), 1);
    const auto result = finished.takeFirst().at(0).value<breaker::BreakResult>();
    QVERIFY(result.interrupted);
    QVERIFY(result.candidates.empty());
    QVERIFY(!runner.running());
    QVERIFY(gate.waitEnded(1)); // ended by its stop flag, never released

    QVERIFY(runner.start(sampleOrder()));
    QVERIFY(gate.waitEntered(2)); // the load that was stopped is not kept
    runner.cancel();
    QVERIFY(gate.waitEnded(2));
    QTest::qWait(100); // what the stopped worker delivers is dropped
    QCOMPARE(finished.count(), 1);
}

void BreakRunnerTest::dataThatIsNotThereIsNamed_data() {
    QTest::addColumn<bool>("buildTree");
    QTest::addColumn<QString>("start");
    QTest::newRow("installed") << false << QStringLiteral("Die Sprachdaten fehlen (");
    QTest::newRow("build tree") << true << QStringLiteral("Die Sprachdaten werden noch gebaut (");
}

// As "Knacken" right after scripts/run: in a build tree the models are still being built;
// elsewhere they are missing. Neither is called damaged.
void BreakRunnerTest::dataThatIsNotThereIsNamed() {
    QFETCH(bool, buildTree);
    QFETCH(QString, start);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    QVERIFY(QDir(top.path()).mkpath(QStringLiteral("share/morvalit")));
    if (buildTree) {
        std::ofstream cache(top.filePath(QStringLiteral("CMakeCache.txt")).toStdString());
        QVERIFY(cache.good());
    }
    const QByteArray before = qgetenv("MORVALIT_MODEL_DIR");
    qputenv("MORVALIT_MODEL_DIR",
            QFile::encodeName(top.filePath(QStringLiteral("share/morvalit"))));
    BreakRunner runner;
    QSignalSpy failed(&runner, &BreakRunner::failed);
    QVERIFY(runner.start(sampleOrder()));
    const bool said = failed.wait(30000);
    if (before.isNull()) {
        qunsetenv("MORVALIT_MODEL_DIR");
    } else {
        qputenv("MORVALIT_MODEL_DIR", before);
    }
    QVERIFY(said);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.startsWith(start), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("beschädigt")), qPrintable(message));
}

void BreakRunnerTest::oneCoreStaysWithTheWindow_data() {
    QTest::addColumn<unsigned>("cores");
    QTest::addColumn<unsigned>("threads");
    QTest::newRow("count unknown") << 0U << 1U;
    QTest::newRow("one core") << 1U << 1U;
    QTest::newRow("two cores") << 2U << 1U;
    QTest::newRow("eight cores") << 8U << 7U;
}

void BreakRunnerTest::oneCoreStaysWithTheWindow() {
    QFETCH(unsigned, cores);
    QFETCH(unsigned, threads);
    QCOMPARE(BreakRunner::searchThreads(cores), threads);
}

void BreakRunnerTest::refusesTheTextsBeforeLoadingModels_data() {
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

// The language data is missing here: a refusal that waited for the load would name the data
// instead of the text.
void BreakRunnerTest::refusesTheTextsBeforeLoadingModels() {
    QFETCH(QString, ciphertext);
    QFETCH(int, side);
    QFETCH(QString, crib);
    QFETCH(QString, message);
    const QByteArray before = qgetenv(breaker::ModelDirectory::kVariable);
    qputenv(breaker::ModelDirectory::kVariable, "/nonexistent/morvalit-models");
    workshop::BreakRunner runner;
    QSignalSpy failed(&runner, &workshop::BreakRunner::failed);
    workshop::BreakOrder order;
    order.ciphertexts = {ciphertext.toStdU32String()};
    if (side != 0) {
        order.side = side;
    }
    order.crib = crib.toStdU32String();
    QVERIFY(runner.start(order));
    const bool said = failed.wait(10000);
    if (before.isNull()) {
        qunsetenv(breaker::ModelDirectory::kVariable);
    } else {
        qputenv(breaker::ModelDirectory::kVariable, before);
    }
    QVERIFY(said);
    QCOMPARE(failed.first().first().toString(), message);
    QVERIFY(!runner.running());
}

QTEST_GUILESS_MAIN(BreakRunnerTest)
#include "BreakRunnerTest.moc"
