#pragma once
// The refreshing progress line of a long search on standard error: elapsed time, keys tried,
// what is being searched and how far it has got, and the best plaintext so far with its
// figure; shown only on a terminal, after the first second, at most ten times a second;
// cleared before the results are printed.

#include "SearchControl.h"

#include <chrono>
#include <iosfwd>
#include <string>

namespace cli {

class ProgressLine {
public:
    // Shows nothing when enabled is false or err is not a terminal.
    ProgressLine(std::ostream& err, bool enabled);

    void update(const breaker::Progress& progress);
    void clear();

    // What the search is busy with and how far it has got, e.g. "layout 3/20 side 5 ccw centre
    // open, keys 1024/4096".
    static std::string stageText(const breaker::Progress& progress);

private:
    std::ostream& err_;
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point lastDrawn_{};
};

} // namespace cli
