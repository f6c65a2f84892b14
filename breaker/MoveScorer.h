// One key of a KeyScorer's layout with its reading order and cost, for a search that changes one
// orbit's digit at a time. A change moves the orbit's four cells: each position loses one of
// them and gains another, and the cells between shift by one place while keeping their order.
// So only the n-grams around those eight places differ, and tryDigit() scores those alone
// (the crib, if any, is looked for in the whole decryption), and the padding block's split
// from the costs of its windows, kept per place. Its cost is always the one KeyScorer::cost
// gives the changed key.
#pragma once

#include "KeyScorer.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace breaker {

class MoveScorer {
public:
    MoveScorer(const KeyScorer& scorer, Key key);

    const Key& key() const { return key_; }
    std::uint32_t cost() const { return cost_; }

    // The cost of the key with the orbit given the digit; that change is held until accept()
    // takes it or the next tryDigit() replaces it.
    std::uint32_t tryDigit(std::size_t orbit, std::uint8_t digit);
    // Takes the change last tried.
    void accept();

private:
    // What one position's segment of the reading order lost and gained, in text places (the
    // reading order's places, mirrored when the text is read backwards).
    struct Edit {
        std::size_t left = 0;    // the lost cell's place in the current text
        std::size_t entered = 0; // the gained cell's place in the tried text
        // the cells between (places shiftLow..shiftHigh) stand toCurrent places further on in
        // the current text than in the tried one
        std::size_t shiftLow = 0;
        std::size_t shiftHigh = 0;
        std::ptrdiff_t toCurrent = 0;
        // the gaps the moved cells leave or enter, in the other text (see markChanges)
        std::size_t leftGap = 0;
        std::size_t enteredGap = 0;
        // the places of the reading order it changed
        std::size_t low = 0;
        std::size_t high = 0;
    };
    struct Run {
        std::size_t low = 0;
        std::size_t high = 0;
    };

    // Blocks shorter than this are scored whole: nearly every window of them changes.
    static constexpr std::size_t kSmallBlock = 100;
    // The runs of changed windows before merging: each of the four edits' two moved cells
    // starts one, split in two where it wraps past the block's end.
    static constexpr std::size_t kMostRuns = 4 * 2 * 2;
    // The longest merged run: the eight moved cells' windows side by side, 8 * kWindow places.
    static constexpr std::size_t kLongestRun = 64;
    using Runs = std::array<Run, kMostRuns>;
    using RunMarks = std::array<bool, kLongestRun>; // per place of a run

    // Reads the symbols of the text in one reading order: the symbol at a text place of a block.
    template <bool Backwards> struct TextReader {
        const std::uint8_t* symbols;
        const std::uint16_t* order;
        std::size_t blocks;
        std::size_t blockSize;
        std::size_t length;
        std::uint8_t at(std::size_t block, std::size_t place) const {
            const std::size_t stored = Backwards ? blocks - 1 - block : block;
            return symbols[stored * blockSize + order[Backwards ? length - 1 - place : place]];
        }
    };
    template <bool Backwards> TextReader<Backwards> reader(bool tried) const;

    void moveCell(std::size_t position, std::uint16_t leaving, std::uint16_t arriving);
    void restoreTried(const std::vector<std::uint16_t>& from, std::vector<std::uint16_t>& to);
    void markChanges();
    std::size_t changedRuns(Runs& runs) const;
    std::int64_t changedCost();
    template <int Symbols, bool Backwards> void gatherRun(const Run& run, bool tried);
    std::size_t toText(std::size_t place) const;
    std::size_t inOther(std::size_t residue, bool tried) const;
    template <int Symbols, bool Backwards>
    void gatherLaterBlocks(const Run& run, bool tried, RunMarks& changed);
    bool startChanged(std::size_t end, bool tried) const;
    bool windowChanged(std::size_t end, bool tried) const;
    void triedPaddingWindows();

    const KeyScorer& scorer_;
    const GrilleLayout& layout_;
    Key key_;
    std::uint32_t cost_ = 0;
    std::uint32_t cribCost_ = 0; // the crib's part of cost_
    std::size_t length_;         // characters a block reads
    std::size_t open_;           // 1 when the centre is open
    std::size_t segment_;        // cells a position reads, besides the open centre
    bool backwards_;
    std::vector<std::uint8_t> marks_; // per text place, while a change is tried
    std::array<std::vector<const std::uint8_t*>, 2> entries_; // of changed windows: current, tried
    std::vector<std::uint16_t> order_;
    std::vector<std::uint16_t> tried_; // order_ but for the places the last try changed
    bool triedDiffers_ = false;
    std::array<Edit, 4> edits_{};
    std::size_t triedOrbit_ = 0;
    std::uint8_t triedDigit_ = 0;
    std::uint32_t triedCost_ = 0;
    std::uint32_t triedCribCost_ = 0;
    bool pending_ = false;
    std::vector<std::uint16_t> scratch_;
    // Blocks scored by changed windows: the sum of all windows' costs, and the padding block's
    // windows (per text place), their sum and split cost, current and tried.
    std::size_t paddingBlock_ = 0;
    std::int64_t windowSum_ = 0;
    std::int64_t triedWindowSum_ = 0;
    std::vector<std::uint8_t> windows_;
    std::vector<std::uint8_t> triedWindows_;
    std::int64_t paddingSum_ = 0;
    std::int64_t triedPaddingSum_ = 0;
    std::uint32_t paddingCost_ = 0;
    std::uint32_t triedPaddingCost_ = 0;
    // the tried padding block's changed windows: text place and table entry
    std::vector<std::pair<std::uint16_t, const std::uint8_t*>> paddingEntries_;
};

} // namespace breaker
