#pragma once
// While it lives, Ctrl+C (SIGINT) sets flag() instead of ending the program, and a blocking
// read that it interrupts returns at once (the handler is installed without SA_RESTART). The
// previous handler comes back when the guard goes, on every path. One guard at a time. Where
// Ctrl+C is ignored (a background job), it stays ignored.

#include <atomic>
#include <csignal>

namespace cli {

class InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    const std::atomic<bool>& flag() const;
    bool interrupted() const { return flag().load(); }

private:
    struct sigaction previous_ {};
};

} // namespace cli
