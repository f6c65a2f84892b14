#include "MoveScorer.h"

#include <algorithm>

namespace breaker {
namespace {

// A window of the text is the n-gram that ends at one character: the five characters up to it,
// or at the text's start the ones from the start. A window touches a place when it would change
// if the character there moved: it holds the place or ends up to kReach characters after it.
constexpr std::size_t kWindow = 5;
constexpr std::size_t kReach = kWindow;

} // namespace

MoveScorer::MoveScorer(const KeyScorer& scorer, Key key)
    : scorer_(scorer), layout_(scorer.layout()), key_(std::move(key)),
      length_(layout_.readLength(scorer.centreOpen())),
      open_(layout_.hasCentre() && scorer.centreOpen() ? 1 : 0), segment_(layout_.orbitCount()) {
    cost_ = scorer_.cost(key_, order_);
    cribCost_ = scorer_.cribPenalty(order_);
}

std::uint32_t MoveScorer::tryDigit(std::size_t orbit, std::uint8_t digit) {
    const std::uint8_t current = key_[orbit];
    pending_ = digit != current;
    if (!pending_) {
        return cost_;
    }
    triedOrbit_ = orbit;
    triedDigit_ = digit;
    std::array<std::uint16_t, 4> leaving{};
    std::array<std::uint16_t, 4> arriving{};
    for (const std::uint16_t cell : layout_.orbitCells(orbit)) {
        leaving[layout_.positionOf(cell, current)] = cell;
        arriving[layout_.positionOf(cell, digit)] = cell;
    }
    tried_ = order_;
    for (std::size_t position = 0; position < 4; ++position) {
        moveCell(position, leaving[position], arriving[position]);
    }
    std::array<std::size_t, 64> residues{};
    const std::size_t count = candidateResidues(residues);
    if (2 * count >= length_) {
        // a small block: nearly every window changes, so the whole text is as quick
        key_[orbit] = digit;
        triedCost_ = scorer_.cost(key_, scratch_);
        key_[orbit] = current;
        triedCribCost_ = scorer_.hasCrib() ? scorer_.cribPenalty(tried_) : 0;
        return triedCost_;
    }
    const std::int64_t text = std::int64_t{cost_ - cribCost_} + changedCost(residues, count);
    triedCribCost_ = scorer_.hasCrib() ? scorer_.cribPenalty(tried_) : 0;
    triedCost_ = static_cast<std::uint32_t>(text) + triedCribCost_;
    return triedCost_;
}

void MoveScorer::accept() {
    if (!pending_) {
        return;
    }
    key_[triedOrbit_] = triedDigit_;
    order_.swap(tried_);
    cost_ = triedCost_;
    cribCost_ = triedCribCost_;
    pending_ = false;
}

// Within a position's holes (row by row), the leaving cell goes and the arriving one takes its
// place in row order; the cells between shift by one.
void MoveScorer::moveCell(std::size_t position, std::uint16_t leaving, std::uint16_t arriving) {
    // the open centre is read among position 0's holes
    const std::size_t first = position == 0 ? 0 : open_ + position * segment_;
    const auto begin = tried_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end =
        tried_.begin() + static_cast<std::ptrdiff_t>(open_ + (position + 1) * segment_);
    const auto from = std::lower_bound(begin, end, leaving);
    const auto to = std::lower_bound(begin, end, arriving);
    Edit& edit = edits_[position];
    edit.removed = static_cast<std::size_t>(from - tried_.begin());
    if (to <= from) {
        std::copy_backward(to, from, from + 1);
        *to = arriving;
        edit.inserted = static_cast<std::size_t>(to - tried_.begin());
    } else {
        std::copy(from + 1, to, from);
        *(to - 1) = arriving;
        edit.inserted = static_cast<std::size_t>(to - 1 - tried_.begin());
    }
}

// The places of a block (in reading order) whose windows may differ: up to one before and
// kReach after each lost or gained cell, in the text's direction.
std::size_t MoveScorer::candidateResidues(std::array<std::size_t, 64>& residues) const {
    std::size_t count = 0;
    for (const Edit& edit : edits_) {
        for (const std::size_t place : {edit.removed, edit.inserted}) {
            const std::size_t residue = toText(place);
            for (std::size_t k = 0; k <= kReach + 1; ++k) {
                residues[count++] = (residue + length_ - 1 + k) % length_;
            }
        }
    }
    std::sort(residues.begin(), residues.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<std::size_t>(
        std::unique(residues.begin(), residues.begin() + static_cast<std::ptrdiff_t>(count)) -
        residues.begin());
}

// The tried text's cost less the current one's: windows that changed, added on the tried side
// and taken away on the current side. Every block has the same changed places, except that the
// first block's first windows have no block before them.
std::int64_t MoveScorer::changedCost(const std::array<std::size_t, 64>& residues,
                                     std::size_t count) const {
    const std::size_t blocks = scorer_.blocks();
    std::int64_t delta = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t residue = residues[i];
        for (const bool tried : {true, false}) {
            const std::int64_t sign = tried ? 1 : -1;
            const bool first = windowChanged(residue, tried);
            const bool later =
                blocks > 1 &&
                (residue >= kWindow - 1 ? first : windowChanged(length_ + residue, tried));
            if (first) {
                delta += sign * windowCost(residue, tried);
            }
            for (std::size_t block = 1; later && block < blocks; ++block) {
                delta += sign * windowCost(block * length_ + residue, tried);
            }
        }
    }
    return delta;
}

std::size_t MoveScorer::segmentOf(std::size_t place) const {
    return place < open_ + segment_ ? 0 : (place - open_) / segment_;
}

// Places of the reading order and of the text read are the same, or mirrored backwards.
std::size_t MoveScorer::toText(std::size_t place) const {
    return scorer_.backwards() ? length_ - 1 - place : place;
}

// Where the cell at a place of the tried order (not a moved one) stands in the current order.
std::size_t MoveScorer::triedPlaceInCurrent(std::size_t place) const {
    const Edit& edit = edits_[segmentOf(place)];
    if (edit.removed < edit.inserted && place >= edit.removed && place < edit.inserted) {
        return place + 1;
    }
    if (edit.removed > edit.inserted && place > edit.inserted && place <= edit.removed) {
        return place - 1;
    }
    return place;
}

// Where the cell at a place of the current order (not a moved one) stands in the tried order.
std::size_t MoveScorer::currentPlaceInTried(std::size_t place) const {
    const Edit& edit = edits_[segmentOf(place)];
    if (edit.removed < edit.inserted && place > edit.removed && place <= edit.inserted) {
        return place - 1;
    }
    if (edit.removed > edit.inserted && place >= edit.inserted && place < edit.removed) {
        return place + 1;
    }
    return place;
}

bool MoveScorer::isEdit(std::size_t residue, bool tried) const {
    return std::any_of(edits_.begin(), edits_.end(), [&](const Edit& edit) {
        return toText(tried ? edit.inserted : edit.removed) == residue;
    });
}

// Whether the window ending at a character of the whole text (tried or current) is not also a
// window of the other text: it holds a moved cell, or its cells do not stand side by side
// there, or it starts the text and the other text starts otherwise.
bool MoveScorer::windowChanged(std::size_t end, bool tried) const {
    const std::size_t first = end >= kWindow - 1 ? end - (kWindow - 1) : 0;
    for (std::size_t at = first; at <= end; ++at) {
        if (isEdit(at % length_, tried)) {
            return true;
        }
    }
    const auto inOther = [&](std::size_t at) {
        const std::size_t place = toText(at % length_);
        const std::size_t other = tried ? triedPlaceInCurrent(place) : currentPlaceInTried(place);
        return at - at % length_ + toText(other);
    };
    const std::size_t otherFirst = inOther(first);
    return inOther(end) - otherFirst != end - first || (end < kWindow - 1 && otherFirst != 0);
}

std::uint32_t MoveScorer::windowCost(std::size_t end, bool tried) const {
    const std::vector<std::uint16_t>& order = tried ? tried_ : order_;
    const std::vector<std::uint8_t>& symbols = scorer_.symbols();
    const std::size_t blocks = scorer_.blocks();
    const std::size_t blockSize = layout_.blockSize();
    const auto symbolCount = static_cast<std::size_t>(scorer_.model().symbols());
    const std::size_t first = end >= kWindow - 1 ? end - (kWindow - 1) : 0;
    std::size_t index = 0;
    for (std::size_t at = first; at <= end; ++at) {
        const std::size_t block = at / length_;
        const std::size_t stored = scorer_.backwards() ? blocks - 1 - block : block;
        index = index * symbolCount + symbols[stored * blockSize + order[toText(at % length_)]];
    }
    return scorer_.model().cost(static_cast<int>(end - first + 1), index);
}

} // namespace breaker
