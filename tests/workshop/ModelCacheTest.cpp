// The workshop keeps the models of the last two kinds asked for, not every one ever loaded, and
// never keeps a load its stop flag ended.

#include "ModelCache.h"

#include <QtTest>

#include <future>
#include <map>
#include <string>

using namespace workshop;

namespace {

// Loads nothing but counts the loads of each kind; may raise a stop flag while it loads.
struct CountedLoads {
    std::map<std::string, int> loads;
    std::atomic<bool>* raiseDuringLoad = nullptr; // set while loading, as a cancel would

    ModelCache::Loader loader() {
        return [this](const std::string& language, bool withSpaces, const std::atomic<bool>*) {
            ++loads[language + (withSpaces ? "-spaces" : "-letters")];
            if (raiseDuringLoad != nullptr) {
                raiseDuringLoad->store(true);
            }
            breaker::BreakModels models;
            models.language = language;
            return models;
        };
    }
};

} // namespace

class ModelCacheTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheLastTwoKinds();
    void aStoppedLoadIsNotKept();
    void aKeptKindIsNotHeldUpByALoad();
};

void ModelCacheTest::keepsTheLastTwoKinds() {
    CountedLoads counted;
    ModelCache cache(2, counted.loader());
    const std::atomic<bool> go{false};
    const ModelCache::Models german = cache.get("de", false, go);
    QVERIFY(german != nullptr);
    QCOMPARE(german->language, std::string("de"));
    cache.get("en", false, go);
    QCOMPARE(cache.get("de", false, go), german); // kept, and now the most recent
    cache.get("fr", false, go);                   // forgets English, used longest ago
    cache.get("de", false, go);
    cache.get("en", false, go);
    cache.get("de", true, go); // another kind of the same language
    QCOMPARE(counted.loads["de-letters"], 1);
    QCOMPARE(counted.loads["en-letters"], 2);
    QCOMPARE(counted.loads["fr-letters"], 1);
    QCOMPARE(counted.loads["de-spaces"], 1);
    QVERIFY(german != nullptr); // a model in use outlives its place in the cache
}

void ModelCacheTest::aStoppedLoadIsNotKept() {
    CountedLoads counted;
    ModelCache cache(2, counted.loader());
    std::atomic<bool> stop{false};
    counted.raiseDuringLoad = &stop;
    QCOMPARE(cache.get("de", false, stop), ModelCache::Models());
    QCOMPARE(cache.get("de", false, stop), ModelCache::Models()); // stopped before loading
    QCOMPARE(counted.loads["de-letters"], 1);

    counted.raiseDuringLoad = nullptr;
    const std::atomic<bool> go{false};
    QVERIFY(cache.get("de", false, go) != nullptr);
    QCOMPARE(counted.loads["de-letters"], 2);
}

// A break of a kind the cache holds starts while another worker still loads another kind.
void ModelCacheTest::aKeptKindIsNotHeldUpByALoad() {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ModelCache cache(2, [&](const std::string& language, bool, const std::atomic<bool>*) {
        if (language == "en") {
            entered.set_value();
            // gives up after a while, so that a fault shows as a failure, not a hang
            released.wait_for(std::chrono::seconds(20));
        }
        breaker::BreakModels models;
        models.language = language;
        return models;
    });
    const std::atomic<bool> go{false};
    const ModelCache::Models german = cache.get("de", false, go);
    auto english = std::async(std::launch::async, [&] { return cache.get("en", false, go); });
    entered.get_future().wait();
    auto keptGerman = std::async(std::launch::async, [&] { return cache.get("de", false, go); });
    const bool handedOut =
        keptGerman.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    release.set_value();
    QVERIFY2(handedOut, "the kept German models waited for the English load");
    QCOMPARE(keptGerman.get(), german);
    QCOMPARE(english.get()->language, std::string("en"));
}

QTEST_GUILESS_MAIN(ModelCacheTest)
#include "ModelCacheTest.moc"
