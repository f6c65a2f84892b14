#include "MoveScorer.h"

#include "ModelFormat.h"

#include <algorithm>
#include <cstring>

namespace breaker {
namespace {

// A window of the text is the n-gram that ends at one character: the five characters up to it,
// or at the text's start the ones from the start.
constexpr std::size_t kWindow = langmodel::kMaxOrder;

// Marks on a block's text places while a change is tried. A window of one text without moved
// cells changed when a moved cell stands between two of its cells in the other text: it then
// holds that cell's neighbours, which stand side by side, the gap between them before the
// gap mark.
constexpr std::uint8_t kLeft = 1;       // a moved cell's place in the current text
constexpr std::uint8_t kEntered = 2;    // a moved cell's place in the tried text
constexpr std::uint8_t kTriedGap = 4;   // where a lost cell was, in the tried text
constexpr std::uint8_t kCurrentGap = 8; // where a gained cell comes, in the current text

// The first place of a sorted range whose cell is not below value; without branches, as the
// comparisons are not predictable.
std::size_t lowerBound(const std::uint16_t* begin, std::size_t count, std::uint16_t value) {
    const std::uint16_t* base = begin;
    while (count > 1) {
        const std::size_t half = count / 2;
        base = base[half] < value ? base + half : base;
        count -= half;
    }
    return static_cast<std::size_t>(base - begin) + (*base < value ? 1 : 0);
}

} // namespace

MoveScorer::MoveScorer(const KeyScorer& scorer, Key key)
    : scorer_(scorer), layout_(scorer.layout()), key_(std::move(key)),
      length_(layout_.readLength(scorer.centreOpen())),
      open_(layout_.hasCentre() && scorer.centreOpen() ? 1 : 0), segment_(layout_.orbitCount()),
      backwards_(scorer.backwards()), marks_(length_, 0) {
    cost_ = scorer_.cost(key_, order_);
    cribCost_ = scorer_.cribPenalty(order_);
    tried_ = order_;
    if (length_ >= kSmallBlock) {
        paddingBlock_ = scorer_.paddingBlock();
        scorer_.paddingBlockWindows(order_, windows_);
        const auto padding = scorer_.paddingBlockCost(windows_);
        paddingCost_ = padding.cost;
        paddingSum_ = padding.windows;
        windowSum_ = std::int64_t{cost_} - cribCost_ - paddingCost_ + paddingSum_;
        triedWindows_.resize(length_);
    }
}

// Copies the places the last try changed from one order to the other, which then agree again.
void MoveScorer::restoreTried(const std::vector<std::uint16_t>& from,
                              std::vector<std::uint16_t>& to) {
    if (!triedDiffers_) {
        return;
    }
    for (const Edit& edit : edits_) {
        std::copy(from.begin() + static_cast<std::ptrdiff_t>(edit.low),
                  from.begin() + static_cast<std::ptrdiff_t>(edit.high) + 1,
                  to.begin() + static_cast<std::ptrdiff_t>(edit.low));
    }
    triedDiffers_ = false;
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
    restoreTried(order_, tried_);
    for (std::size_t position = 0; position < 4; ++position) {
        moveCell(position, leaving[position], arriving[position]);
    }
    triedCribCost_ = scorer_.hasCrib() ? scorer_.cribPenalty(tried_) : 0;
    if (length_ < kSmallBlock) {
        // nearly every window of a small block changes: the whole text is as quick
        key_[orbit] = digit;
        triedCost_ = scorer_.cost(key_, scratch_);
        key_[orbit] = current;
        return triedCost_;
    }
    markChanges();
    triedWindowSum_ = windowSum_ + changedCost();
    for (const Edit& edit : edits_) {
        for (const std::size_t place : {edit.left, edit.entered, edit.leftGap, edit.enteredGap}) {
            marks_[place] = 0;
        }
    }
    triedPaddingWindows();
    triedCost_ = static_cast<std::uint32_t>(triedWindowSum_ - triedPaddingSum_) +
                 triedPaddingCost_ + triedCribCost_;
    return triedCost_;
}

// The tried padding block's windows: those that changed from their table entries, the others
// copied from the current block, span by span of cells that shift alike; then their sum and
// split cost.
void MoveScorer::triedPaddingWindows() {
    struct Bound {
        std::size_t place;
        std::ptrdiff_t shift; // tried place + shift = current place, from here on
    };
    std::array<Bound, 2 * 4> bounds{};
    std::size_t count = 0;
    for (const Edit& edit : edits_) {
        bounds[count++] = {edit.shiftLow, edit.toCurrent};
        bounds[count++] = {edit.shiftHigh + 1, -edit.toCurrent};
    }
    std::sort(bounds.begin(), bounds.end(),
              [](const Bound& a, const Bound& b) { return a.place < b.place; });
    const auto copy = [&](std::size_t from, std::size_t to, std::ptrdiff_t shift) {
        // a moved cell's place may map outside the block: its window is among the changed ones
        const auto signedLength = static_cast<std::ptrdiff_t>(length_);
        const auto low = std::max(static_cast<std::ptrdiff_t>(from), -shift);
        const auto high = std::min(static_cast<std::ptrdiff_t>(to), signedLength - shift);
        if (low < high) {
            std::memcpy(triedWindows_.data() + low, windows_.data() + low + shift,
                        static_cast<std::size_t>(high - low));
        }
    };
    std::size_t from = 0;
    std::ptrdiff_t shift = 0;
    for (const Bound& bound : bounds) {
        copy(from, bound.place, shift);
        from = bound.place;
        shift += bound.shift;
    }
    copy(from, length_, shift);
    for (const auto& [place, entry] : paddingEntries_) {
        triedWindows_[place] = *entry;
    }
    const auto padding = scorer_.paddingBlockCost(triedWindows_);
    triedPaddingCost_ = padding.cost;
    triedPaddingSum_ = padding.windows;
}

void MoveScorer::accept() {
    if (!pending_) {
        return;
    }
    key_[triedOrbit_] = triedDigit_;
    restoreTried(tried_, order_);
    cost_ = triedCost_;
    cribCost_ = triedCribCost_;
    if (length_ >= kSmallBlock) {
        windowSum_ = triedWindowSum_;
        windows_.swap(triedWindows_);
        paddingSum_ = triedPaddingSum_;
        paddingCost_ = triedPaddingCost_;
    }
    pending_ = false;
}

// Within a position's holes (row by row, the open centre among position 0's), the leaving
// cell goes and the arriving one takes its place in row order; the cells between shift by one
// place. Records the edit in text places.
void MoveScorer::moveCell(std::size_t position, std::uint16_t leaving, std::uint16_t arriving) {
    const std::size_t first = position == 0 ? 0 : open_ + position * segment_;
    const std::size_t count = open_ + (position + 1) * segment_ - first;
    std::uint16_t* begin = tried_.data() + first;
    const std::size_t from = lowerBound(begin, count, leaving);
    const std::size_t to = lowerBound(begin, count, arriving);
    std::size_t inserted = to;
    if (to <= from) {
        std::copy_backward(begin + to, begin + from, begin + from + 1);
    } else {
        std::copy(begin + from + 1, begin + to, begin + from);
        inserted = to - 1;
    }
    begin[inserted] = arriving;
    Edit& edit = edits_[position];
    edit.left = toText(first + from);
    edit.entered = toText(first + inserted);
    // the cells between: tried place + toCurrent = current place, and the reverse
    const std::size_t low = std::min(from, inserted) + first;
    const std::size_t high = std::max(from, inserted) + first;
    edit.low = low;
    edit.high = high;
    triedDiffers_ = true;
    const int step = from < inserted ? 1 : -1;
    edit.shiftLow = backwards_ ? toText(high) : low;
    edit.shiftHigh = backwards_ ? toText(low) : high;
    edit.toCurrent = backwards_ ? -step : step;
}

// Marks the moved cells' places, then the gaps: the place in the other text of the first cell
// after a moved one (that is not moved itself).
void MoveScorer::markChanges() {
    for (const Edit& edit : edits_) {
        marks_[edit.left] |= kLeft;
        marks_[edit.entered] |= kEntered;
    }
    const auto next = [&](std::size_t place, std::uint8_t moved) {
        do {
            place = place + 1 == length_ ? 0 : place + 1;
        } while ((marks_[place] & moved) != 0);
        return place;
    };
    for (Edit& edit : edits_) {
        edit.leftGap = inOther(next(edit.left, kLeft), false);
        edit.enteredGap = inOther(next(edit.entered, kEntered), true);
    }
    for (const Edit& edit : edits_) {
        marks_[edit.leftGap] |= kTriedGap;
        marks_[edit.enteredGap] |= kCurrentGap;
    }
}

// Where the cell at a text place of one text (not a moved cell's) stands in the other text.
// Between a position's lost and gained cell the cells shift by one place; the lost cell's
// place itself belongs to the tried text's range, the gained cell's to the current's.
std::size_t MoveScorer::inOther(std::size_t residue, bool tried) const {
    std::ptrdiff_t shift = 0;
    for (const Edit& edit : edits_) {
        if (residue >= edit.shiftLow && residue <= edit.shiftHigh) {
            shift += tried ? edit.toCurrent : -edit.toCurrent;
        }
    }
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(residue) + shift);
}

// The runs of text places at which a window may end that differs: a moved cell's place and the
// kWindow - 1 after it, in both texts (a cell between moves by at most one place), merged.
std::size_t MoveScorer::changedRuns(Runs& runs) const {
    static_assert(2 * 4 * kWindow <= kLongestRun);
    std::size_t count = 0;
    for (const Edit& edit : edits_) {
        for (const std::size_t place : {edit.left, edit.entered}) {
            const std::size_t high = place + kWindow - 1;
            if (high >= length_) {
                runs[count++] = {place, length_ - 1};
                runs[count++] = {0, high - length_};
            } else {
                runs[count++] = {place, high};
            }
        }
    }
    for (std::size_t i = 1; i < count; ++i) { // few and nearly sorted
        for (std::size_t j = i; j > 0 && runs[j].low < runs[j - 1].low; --j) {
            std::swap(runs[j], runs[j - 1]);
        }
    }
    std::size_t merged = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (merged > 0 && runs[i].low <= runs[merged - 1].high + 1) {
            runs[merged - 1].high = std::max(runs[merged - 1].high, runs[i].high);
        } else {
            runs[merged++] = runs[i];
        }
    }
    return merged;
}

// The tried text's cost less the current one's: windows that changed, added on the tried side
// and taken away on the current side. Every block has the same changed places, except that the
// first block's first windows have no block before them. The windows' table entries are
// gathered (and fetched into the cache) first and read together, so that their cache misses
// overlap.
std::int64_t MoveScorer::changedCost() {
    constexpr int spaced = langmodel::symbolCount(true);
    constexpr int letters = langmodel::symbolCount(false);
    Runs runs; // NOLINT: filled by changedRuns
    const std::size_t count = changedRuns(runs);
    for (auto& entries : entries_) {
        entries.clear();
    }
    paddingEntries_.clear();
    const bool withSpaces = scorer_.model().withSpaces();
    for (std::size_t i = 0; i < count; ++i) {
        for (const bool tried : {true, false}) {
            if (withSpaces) {
                backwards_ ? gatherRun<spaced, true>(runs[i], tried)
                           : gatherRun<spaced, false>(runs[i], tried);
            } else {
                backwards_ ? gatherRun<letters, true>(runs[i], tried)
                           : gatherRun<letters, false>(runs[i], tried);
            }
        }
    }
    std::int64_t delta = 0;
    for (const std::uint8_t* entry : entries_[1]) {
        delta += *entry;
    }
    for (const std::uint8_t* entry : entries_[0]) {
        delta -= *entry;
    }
    return delta;
}

template <bool Backwards> MoveScorer::TextReader<Backwards> MoveScorer::reader(bool tried) const {
    return {scorer_.symbols().data(), (tried ? tried_ : order_).data(), scorer_.blocks(),
            layout_.blockSize(), length_};
}

// Gathers the table entries of the changed windows ending in a run of text places of one text,
// in every block. One pass over the first block slides the window's n-gram index along the run
// and tells which windows changed: those holding a moved cell's place, or whose cells do not
// stand side by side in the other text (at the text's start: not from its start).
template <int Symbols, bool Backwards> void MoveScorer::gatherRun(const Run& run, bool tried) {
    constexpr auto s = static_cast<std::size_t>(Symbols);
    constexpr std::size_t context = langmodel::tableSize(Symbols, kWindow - 1);
    const std::uint8_t moved = tried ? kEntered : kLeft;
    const std::uint8_t gap = tried ? kTriedGap : kCurrentGap;
    const TextReader<Backwards> text = reader<Backwards>(tried);
    const LanguageModel& model = scorer_.model();
    std::vector<const std::uint8_t*>& entries = entries_[tried ? 1 : 0];
    RunMarks changed; // NOLINT: each written before it is read
    std::size_t index = 0;
    // the last places holding a moved cell and a gap, in this pass (none: 0 and not yet seen)
    std::size_t lastMoved = 0;
    std::size_t lastGap = 0;
    bool anyMoved = false;
    bool anyGap = false;
    for (std::size_t at = run.low >= kWindow - 1 ? run.low - (kWindow - 1) : 0; at <= run.high;
         ++at) {
        const std::uint8_t mark = marks_[at];
        if ((mark & moved) != 0) {
            lastMoved = at;
            anyMoved = true;
        }
        if ((mark & gap) != 0) {
            lastGap = at;
            anyGap = true;
        }
        const std::uint8_t symbol = text.at(0, at);
        index = at < kWindow - 1 ? index * s + symbol : (index % context) * s + symbol;
        if (at < run.low) {
            continue;
        }
        const bool differs = at < kWindow - 1 ? startChanged(at, tried)
                                              : (anyMoved && lastMoved + kWindow - 1 >= at) ||
                                                    (anyGap && lastGap + kWindow - 2 >= at);
        changed[at - run.low] = differs;
        if (differs) {
            entries.push_back(model.table(static_cast<int>(std::min(at + 1, kWindow))) + index);
            __builtin_prefetch(entries.back());
            if (tried && paddingBlock_ == 0) {
                paddingEntries_.emplace_back(static_cast<std::uint16_t>(at), entries.back());
            }
        }
    }
    if (text.blocks > 1) {
        gatherLaterBlocks<Symbols, Backwards>(run, tried, changed);
    }
}

// The same for the blocks after the first: a window ends as in the first block, except that the
// first places' windows reach back into the block before.
template <int Symbols, bool Backwards>
void MoveScorer::gatherLaterBlocks(const Run& run, bool tried, RunMarks& changed) {
    constexpr auto s = static_cast<std::size_t>(Symbols);
    constexpr std::size_t context = langmodel::tableSize(Symbols, kWindow - 1);
    bool any = false;
    for (std::size_t end = run.low; end <= run.high; ++end) {
        if (end < kWindow - 1) {
            changed[end - run.low] = windowChanged(end, tried);
        }
        any = any || changed[end - run.low];
    }
    const TextReader<Backwards> text = reader<Backwards>(tried);
    const std::uint8_t* top = scorer_.model().table(langmodel::kMaxOrder);
    std::vector<const std::uint8_t*>& entries = entries_[tried ? 1 : 0];
    for (std::size_t block = 1; any && block < text.blocks; ++block) {
        // from the first window's first place, in the block before when it wraps
        std::size_t residue = run.low + length_ - (kWindow - 1);
        std::size_t at = block - 1;
        if (residue >= length_) {
            residue -= length_;
            at = block;
        }
        std::size_t index = 0;
        for (std::size_t k = 0; k < run.high - run.low + kWindow; ++k) {
            index = (index % context) * s + text.at(at, residue);
            if (k >= kWindow - 1 && changed[k - (kWindow - 1)]) {
                entries.push_back(top + index);
                __builtin_prefetch(entries.back());
                if (tried && block == paddingBlock_) {
                    paddingEntries_.emplace_back(
                        static_cast<std::uint16_t>(run.low + k - (kWindow - 1)), entries.back());
                }
            }
            if (++residue == length_) {
                residue = 0;
                ++at;
            }
        }
    }
}

// Places of the reading order and of the text read are the same, or mirrored backwards.
std::size_t MoveScorer::toText(std::size_t place) const {
    return backwards_ ? length_ - 1 - place : place;
}

// Whether the window ending at one of the text's first places (scored by the lower orders) in
// the tried or the current text is not also such a window of the other text: it holds a moved
// cell, or its last cell stands elsewhere in the other text (its cells keep their order).
bool MoveScorer::startChanged(std::size_t end, bool tried) const {
    const std::uint8_t moved = tried ? kEntered : kLeft;
    for (std::size_t at = 0; at <= end; ++at) {
        if ((marks_[at] & moved) != 0) {
            return true;
        }
    }
    return inOther(end, tried) != end;
}

// Whether the window ending at one of a later block's first text places, reaching back into
// the block before, in the tried or the current text is not also a window of the other text.
bool MoveScorer::windowChanged(std::size_t end, bool tried) const {
    const std::uint8_t moved = tried ? kEntered : kLeft;
    const std::uint8_t gap = tried ? kTriedGap : kCurrentGap;
    std::size_t residue = end;
    for (std::size_t k = 0; k < kWindow; ++k) {
        if ((marks_[residue] & (k + 1 < kWindow ? moved | gap : moved)) != 0) {
            return true;
        }
        residue = residue == 0 ? length_ - 1 : residue - 1;
    }
    return false;
}

} // namespace breaker
