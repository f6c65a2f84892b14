// How much of each source a language's training text keeps so that no source makes up more
// than a given share of it: the largest sources are cut to one common size, the others kept
// whole. A cap that fewer sources than 1 / share cannot meet leaves every source whole.
#pragma once

#include <cstddef>
#include <vector>

namespace langmodel {

class ShareCap {
public:
    // The size kept of each source, in the order of sizes; maxShare in (0, 1].
    static std::vector<std::size_t> kept(const std::vector<std::size_t>& sizes, double maxShare);
};

} // namespace langmodel
