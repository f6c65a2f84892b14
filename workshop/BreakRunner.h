#pragma once
// Runs the breaker on a worker thread, never the GUI thread: progress and the result come back
// as signals in the GUI thread. cancel() raises the run's interrupt flag, which also ends a
// model load early; the result then holds the best candidates so far. A cancel while the models
// are still loading ends the run at once, without candidates. The GUI thread never waits for a
// worker: workers own what they use, and one that outlives the runner ends on its own, its
// results dropped. Models are kept for the last two kinds asked for (see ModelCache), and freed
// on a thread of their own when the runner goes.

#include "BreakError.h"
#include "Breaker.h"
#include "Direction.h"
#include "ModelCache.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace workshop {

struct BreakOrder {
    std::vector<std::u32string> ciphertexts; // several: written with one grille, broken together
    std::string language = "de"; // or breaker::BreakModels::kAuto: guessed from the texts
    std::optional<int> side;
    std::optional<cipher::Direction> direction;
    std::u32string crib;
    bool backwards = false; // also try plaintexts written backwards
    std::size_t top = 10;
};

class BreakRunner : public QObject {
    Q_OBJECT

public:
    explicit BreakRunner(QObject* parent = nullptr);
    // With the models from cache, e.g. one whose loads a test controls.
    BreakRunner(std::shared_ptr<ModelCache> cache, QObject* parent = nullptr);
    ~BreakRunner() override;
    BreakRunner(const BreakRunner&) = delete;
    BreakRunner& operator=(const BreakRunner&) = delete;

    // False when a search is still running.
    bool start(const BreakOrder& order);
    void cancel();
    bool running() const { return running_; }
    // A fault of the breaker in the window's language: the faults of a ciphertext's length
    // and of missing or damaged language data worded here, the rest as the breaker words them.
    static QString describe(const breaker::BreakError& error);
    // The search threads for a machine of that many cores (0: unknown): one core stays with
    // the window.
    static unsigned searchThreads(unsigned cores);

signals:
    void progressed(const breaker::Progress& progress);
    // The language guessed for an order of kAuto, by its code, before the search.
    void languageChosen(const QString& code);
    void finished(const breaker::BreakResult& result);
    // The search could not start: a message for the user.
    void failed(const QString& message);

private:
    // What one run's worker and the GUI share.
    struct RunFlags {
        std::atomic<bool> interrupt{false};
        std::atomic<bool> searching{false}; // the models are loaded
    };
    struct Mailbox;

    // generation: the run's number; what a run abandoned by cancel() delivers is dropped.
    static void search(const BreakOrder& order, unsigned generation,
                       const std::shared_ptr<RunFlags>& flags,
                       const std::shared_ptr<ModelCache>& cache,
                       const std::shared_ptr<Mailbox>& mailbox);

    std::shared_ptr<ModelCache> cache_;
    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<RunFlags> flags_ = std::make_shared<RunFlags>();
    unsigned generation_ = 0; // GUI thread only
    bool running_ = false;
};

} // namespace workshop
