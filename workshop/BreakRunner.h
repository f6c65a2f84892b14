#pragma once
// Runs the breaker on a worker thread, never the GUI thread: progress and the result come back
// as signals in the GUI thread. cancel() raises the breaker's interrupt flag; the result then
// holds the best candidates so far. A cancel while the models are still loading ends the run at
// once, without candidates; the load goes on into the cache. Destroying the runner cancels and
// waits for the search. Models are loaded once per language and kept: loading or freeing a word
// list takes longer than a cancel may.

#include "Breaker.h"
#include "Direction.h"
#include "LanguageModels.h"

#include <QObject>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace workshop {

struct BreakOrder {
    std::u32string ciphertext;
    std::string language = "de";
    std::optional<int> side;
    std::optional<cipher::Direction> direction;
    std::u32string crib;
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

signals:
    void progressed(const breaker::Progress& progress);
    void finished(const breaker::BreakResult& result);
    // The search could not start: a message for the user.
    void failed(const QString& message);

private:
    // generation: the run's number; what a run abandoned by cancel() delivers is dropped.
    void search(const BreakOrder& order, unsigned generation);
    // Calls deliver in the GUI thread, unless the run has been abandoned by then.
    template <typename Deliver> void deliver(unsigned generation, bool last, Deliver deliver);
    // Only the worker calls it, and one worker runs at a time.
    const LanguageModels& modelsFor(const std::string& language, bool withSpaces);
    void join();

    std::atomic<bool> interrupt_{false};
    std::atomic<bool> searching_{false}; // the models are loaded
    unsigned generation_ = 0;            // GUI thread only
    std::thread worker_;
    bool running_ = false;
    std::map<std::string, LanguageModels> models_; // by language and spaces or letters
};

} // namespace workshop
