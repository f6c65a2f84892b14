#pragma once
// The refreshing progress line of a long search on standard error: elapsed time, keys tried
// and the best plaintext so far, shown only on a terminal, after the first second, at most ten
// times a second; cleared before the results are printed.

#include "SearchControl.h"

#include <chrono>
#include <iosfwd>

namespace cli {

class ProgressLine {
public:
    // Shows nothing when enabled is false or err is not a terminal.
    ProgressLine(std::ostream& err, bool enabled);

    void update(const breaker::Progress& progress);
    void clear();

private:
    std::ostream& err_;
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

} // namespace cli
