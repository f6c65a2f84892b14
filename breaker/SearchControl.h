// What the search threads share: the stop conditions (interrupt flag, deadline), the count of
// keys scored, what is being searched and how far it has got, and the best decryption so far,
// all for the progress callback; and the one loop that runs the workers and reports.
#pragma once

#include "Direction.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace breaker {

// The part of a break under way. Layouts are numbered from 1 in search order.
struct SearchStage {
    enum class Kind { Exhaustive, Annealing, Judging };
    Kind kind = Kind::Exhaustive;
    std::size_t firstLayout = 0; // the layouts searched now, firstLayout..lastLayout of layouts
    std::size_t lastLayout = 0;
    std::size_t layouts = 0;
    std::vector<int> sides;                     // their sides
    std::optional<cipher::Direction> direction; // empty: both
    std::optional<bool> centreOpen;             // set for one layout of an odd side
    // The stage's work in units of done(): exhaustive keys, annealing restarts (at most),
    // judged keys.
    std::uint64_t total = 0;
};

struct Progress {
    double seconds = 0;
    std::uint64_t keysTried = 0;
    SearchStage stage;
    std::uint64_t done = 0; // of stage.total
    bool haveBest = false;
    double bitsPerCharacter = 0;
    std::u32string bestPlaintext;
};

class SearchControl {
public:
    using Clock = std::chrono::steady_clock;

    // interrupt may be null; a limit of zero seconds, or one too long for the clock, means none.
    SearchControl(const std::atomic<bool>* interrupt, double timeLimitSeconds,
                  std::function<void(const Progress&)> onProgress);

    bool interrupted() const;
    bool timedOut() const;
    bool shouldStop() const { return interrupted() || timedOut(); }
    // Keeps this long of the time limit for later: the limit counts as reached that much
    // earlier, by at most half the limit. Zero gives it back.
    void reserve(double seconds);

    void addKeys(std::uint64_t count) { keys_.fetch_add(count, std::memory_order_relaxed); }
    std::uint64_t keysTried() const { return keys_.load(std::memory_order_relaxed); }

    // Starts a stage of the search; its work done counts from zero.
    void enter(SearchStage stage);
    void addDone(std::uint64_t count) { done_.fetch_add(count, std::memory_order_relaxed); }

    // Offers a decryption for the progress line; keeps the one with the fewest bits/char.
    void offer(double bitsPerCharacter, const std::function<std::u32string()>& plaintext);

    // Runs work(0) .. work(threads - 1) on threads of their own and reports the progress from
    // the calling thread until all have returned.
    void runWorkers(unsigned threads, const std::function<void(unsigned)>& work);
    // Calls the progress callback (from the thread that started the search).
    void report();

private:
    double elapsed() const;

    const std::atomic<bool>* interrupt_;
    Clock::time_point start_;
    std::optional<Clock::time_point> deadline_;
    Clock::duration reserved_{0};
    std::function<void(const Progress&)> onProgress_;
    std::atomic<std::uint64_t> keys_{0};
    std::atomic<std::uint64_t> done_{0};
    std::mutex mutex_;
    Progress shown_; // the stage and the best so far
};

} // namespace breaker
