#include "SearchControl.h"

namespace breaker {

SearchControl::SearchControl(const std::atomic<bool>* interrupt, double timeLimitSeconds,
                             std::function<void(const Progress&)> onProgress)
    : interrupt_(interrupt), start_(Clock::now()), onProgress_(std::move(onProgress)) {
    if (timeLimitSeconds > 0) {
        deadline_ = start_ + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(timeLimitSeconds));
    }
}

bool SearchControl::interrupted() const {
    return interrupt_ != nullptr && interrupt_->load(std::memory_order_relaxed);
}

bool SearchControl::timedOut() const {
    return deadline_ && Clock::now() >= *deadline_;
}

double SearchControl::elapsed() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

void SearchControl::offer(double bitsPerCharacter,
                          const std::function<std::u32string()>& plaintext) {
    if (!onProgress_) {
        return;
    }
    const std::lock_guard lock(mutex_);
    if (!haveBest_ || bitsPerCharacter < best_.bitsPerCharacter) {
        haveBest_ = true;
        best_.bitsPerCharacter = bitsPerCharacter;
        best_.bestPlaintext = plaintext();
    }
}

void SearchControl::report() {
    if (!onProgress_) {
        return;
    }
    Progress progress;
    {
        const std::lock_guard lock(mutex_);
        progress = best_;
    }
    progress.seconds = elapsed();
    progress.keysTried = keysTried();
    onProgress_(progress);
}

} // namespace breaker
