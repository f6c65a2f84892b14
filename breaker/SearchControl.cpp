#include "SearchControl.h"

#include <algorithm>
#include <thread>

namespace breaker {
namespace {

// How often the waiting thread looks whether the workers are done, and reports.
constexpr auto kPollInterval = std::chrono::milliseconds(2);
constexpr auto kReportInterval = std::chrono::milliseconds(20);

} // namespace

SearchControl::SearchControl(const std::atomic<bool>* interrupt, double timeLimitSeconds,
                             std::function<void(const Progress&)> onProgress)
    : interrupt_(interrupt), start_(Clock::now()), onProgress_(std::move(onProgress)) {
    const std::chrono::duration<double> limit(timeLimitSeconds);
    const auto longest = std::chrono::duration<double>(Clock::time_point::max() - start_);
    if (timeLimitSeconds > 0 && limit < longest) {
        deadline_ = start_ + std::chrono::duration_cast<Clock::duration>(limit);
    }
}

bool SearchControl::interrupted() const {
    return interrupt_ != nullptr && interrupt_->load(std::memory_order_relaxed);
}

bool SearchControl::timedOut() const {
    return deadline_ && Clock::now() >= *deadline_ - reserved_;
}

void SearchControl::reserve(double seconds) {
    if (deadline_) {
        const auto wanted = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(std::max(seconds, 0.0)));
        reserved_ = std::min(wanted, (*deadline_ - start_) / 2);
    }
}

double SearchControl::elapsed() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

void SearchControl::enter(SearchStage stage) {
    const std::lock_guard lock(mutex_);
    shown_.stage = std::move(stage);
    done_.store(0, std::memory_order_relaxed);
}

void SearchControl::offer(double bitsPerCharacter,
                          const std::function<std::u32string()>& plaintext) {
    if (!onProgress_) {
        return;
    }
    const std::lock_guard lock(mutex_);
    if (!shown_.haveBest || bitsPerCharacter < shown_.bitsPerCharacter) {
        shown_.haveBest = true;
        shown_.bitsPerCharacter = bitsPerCharacter;
        shown_.bestPlaintext = plaintext();
    }
}

void SearchControl::runWorkers(unsigned threads, const std::function<void(unsigned)>& work) {
    std::atomic<unsigned> running{threads};
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            work(t);
            --running;
        });
    }
    auto lastReport = Clock::now();
    while (running.load() > 0) {
        std::this_thread::sleep_for(kPollInterval);
        if (Clock::now() - lastReport >= kReportInterval) {
            lastReport = Clock::now();
            report();
        }
    }
}

void SearchControl::report() {
    if (!onProgress_) {
        return;
    }
    Progress progress;
    {
        const std::lock_guard lock(mutex_);
        progress = shown_;
    }
    progress.seconds = elapsed();
    progress.keysTried = keysTried();
    progress.done = done_.load(std::memory_order_relaxed);
    onProgress_(progress);
}

} // namespace breaker
