#include "InterruptGuard.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace cli {

namespace {

std::atomic<bool> interruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void onInterrupt(int) {
    interruptRequested.store(true);
}

} // namespace

InterruptGuard::InterruptGuard() {
    interruptRequested.store(false);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    // A job started with Ctrl+C ignored (in the background) keeps ignoring it.
    if (sigaction(SIGINT, nullptr, &previous_) != 0 ||
        (previous_.sa_handler != SIG_IGN && sigaction(SIGINT, &action, nullptr) != 0)) {
        throw std::system_error(errno, std::generic_category(), "cannot catch Ctrl+C");
    }
}

InterruptGuard::~InterruptGuard() {
    sigaction(SIGINT, &previous_, nullptr);
}

const std::atomic<bool>& InterruptGuard::flag() const {
    return interruptRequested;
}

} // namespace cli
