// The parts of a break's progress that every display shows alike, the command line's progress
// line and the workshop: the best plaintext so far on one line, the figures of the stage under
// way and how far it has got. The words around them are each display's own.
#pragma once

#include "SearchControl.h"

#include <optional>
#include <string>

namespace breaker {

class ProgressText {
public:
    // The best plaintext so far on one line, control characters (line breaks among them) as
    // spaces, cut to at most room characters; empty while there is none.
    static std::u32string bestLine(const Progress& progress, std::size_t room);
    // The layouts searched now: "3/20" for one, "3-5/20" for several.
    static std::string layouts(const SearchStage& stage);
    // Their sides, comma-separated: "5" or "5,6".
    static std::string sides(const SearchStage& stage);
    // The stage's work done of its total: "1024/4096".
    static std::string done(const Progress& progress);
    // The share of the stage done, 0 to 1; empty while its total is unknown or only a bound (the
    // restarts of annealing, which may end early).
    static std::optional<double> fraction(const Progress& progress);
};

} // namespace breaker
