#include "StepSequence.h"

#include <cassert>

namespace workshop {

StepSequence::StepSequence(const cipher::Permutation& permutation, std::size_t filled)
    : side_(permutation.side()), open_(positionCount), taken_(positionCount),
      first_(positionCount, 0) {
    assert(filled <= permutation.blockSize());
    const auto cells = permutation.cells();
    std::size_t k = 0;
    for (int position = 0; position < positionCount; ++position) {
        const auto p = static_cast<std::size_t>(position);
        first_[p] = k;
        for (; k < cells.size() && permutation.positionOf(k) == position; ++k) {
            open_[p].push_back(cells[k]);
            if (k < filled) {
                taken_[p].push_back(cells[k]);
            }
        }
    }
}

const std::vector<std::uint32_t>& StepSequence::openCells(int position) const {
    return open_.at(static_cast<std::size_t>(position));
}

const std::vector<std::uint32_t>& StepSequence::takenCells(int position) const {
    return taken_.at(static_cast<std::size_t>(position));
}

std::size_t StepSequence::firstIndex(int position) const {
    return first_.at(static_cast<std::size_t>(position));
}

} // namespace workshop
