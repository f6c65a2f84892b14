#pragma once
// Runs the breaker on a worker thread, never the GUI thread: progress and the result come back
// as signals in the GUI thread. cancel() raises the breaker's interrupt flag; the result then
// holds the best candidates so far. A cancel while the models are still loading ends the run at
// once, without candidates; its worker finishes the load into the cache on its own, and a new
// run waits for that load on its worker, not in the GUI. Destroying the runner cancels and waits
// for every worker. Models are loaded once per language and kept: loading or freeing a word
// list takes longer than a cancel may.

#include "BreakError.h"
#include "BreakModels.h"
#include "Breaker.h"
#include "Direction.h"

#include <QObject>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace workshop {

struct BreakOrder {
    std::vector<std::u32string> ciphertexts; // several: written with one grille, broken together
    std::string language = "de";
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
    ~BreakRunner() override;
    BreakRunner(const BreakRunner&) = delete;
    BreakRunner& operator=(const BreakRunner&) = delete;

    // False when a search is still running.
    bool start(const BreakOrder& order);
    void cancel();
    bool running() const { return running_; }
    // A fault of the breaker in the window's language: the faults of a ciphertext's length
    // worded here, the rest (models, word lists) as the breaker words them.
    static QString describe(const breaker::BreakError& error);

signals:
    void progressed(const breaker::Progress& progress);
    void finished(const breaker::BreakResult& result);
    // The search could not start: a message for the user.
    void failed(const QString& message);

private:
    // What one run's worker and the GUI share.
    struct RunFlags {
        std::atomic<bool> interrupt{false};
        std::atomic<bool> searching{false}; // the models are loaded
    };

    // generation: the run's number; what a run abandoned by cancel() delivers is dropped.
    void search(const BreakOrder& order, unsigned generation, std::shared_ptr<RunFlags> flags);
    // Calls deliver in the GUI thread, unless the run has been abandoned by then.
    template <typename Deliver> void deliver(unsigned generation, bool last, Deliver deliver);
    // Called by the workers, one at a time.
    const breaker::BreakModels& modelsFor(const std::string& language, bool withSpaces);

    std::shared_ptr<RunFlags> flags_ = std::make_shared<RunFlags>();
    unsigned generation_ = 0; // GUI thread only
    std::thread worker_;
    std::vector<std::thread> abandoned_; // workers of cancelled loads, joined on destruction
    bool running_ = false;
    std::mutex modelsMutex_;
    std::map<std::string, breaker::BreakModels> models_; // by language and spaces or letters
};

} // namespace workshop
