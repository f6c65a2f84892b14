// What the search threads share: the stop conditions (interrupt flag, deadline), the count of
// keys scored, and the best decryption so far for the progress line.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace breaker {

struct Progress {
    double seconds = 0;
    std::uint64_t keysTried = 0;
    double bitsPerCharacter = 0;
    std::u32string bestPlaintext;
};

class SearchControl {
public:
    using Clock = std::chrono::steady_clock;

    // interrupt may be null; a limit of zero seconds means none.
    SearchControl(const std::atomic<bool>* interrupt, double timeLimitSeconds,
                  std::function<void(const Progress&)> onProgress);

    bool interrupted() const;
    bool timedOut() const;
    bool shouldStop() const { return interrupted() || timedOut(); }
    double elapsed() const;

    void addKeys(std::uint64_t count) { keys_.fetch_add(count, std::memory_order_relaxed); }
    std::uint64_t keysTried() const { return keys_.load(std::memory_order_relaxed); }

    // Offers a decryption for the progress line; keeps the one with the fewest bits/char.
    void offer(double bitsPerCharacter, const std::function<std::u32string()>& plaintext);
    // Calls the progress callback (from the thread that started the search).
    void report();

private:
    const std::atomic<bool>* interrupt_;
    Clock::time_point start_;
    std::optional<Clock::time_point> deadline_;
    std::function<void(const Progress&)> onProgress_;
    std::atomic<std::uint64_t> keys_{0};
    std::mutex mutex_;
    Progress best_;
    bool haveBest_ = false;
};

} // namespace breaker
