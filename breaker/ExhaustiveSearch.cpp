#include "ExhaustiveSearch.h"

#include <array>

namespace breaker {
namespace {

// Keys per chunk: the six lowest digits, whose cells come from two tables of three digits.
constexpr std::uint64_t kChunk = 4096;
constexpr std::size_t kTableDigits = 3;
// Keys scored between two looks at the stop conditions (and two counts of keys tried).
constexpr std::uint64_t kKeysBetweenChecks = 256;
// Keys kept by the quick screening cost, to be ranked by the full cost.
constexpr std::size_t kScreened = 256;

using Cells = std::array<std::uint64_t, 4>; // per position, a bit set of the block's cells

void addCells(Cells& to, const Cells& from) {
    for (std::size_t p = 0; p < 4; ++p) {
        to[p] |= from[p];
    }
}

// The cells read, for each value of the digits [first, first + kTableDigits), by those orbits.
std::vector<Cells> digitTable(const std::vector<GrilleLayout::PassCells>& orbits,
                              std::size_t first) {
    std::vector<Cells> table(std::size_t{1} << (2 * kTableDigits));
    for (std::size_t value = 0; value < table.size(); ++value) {
        for (std::size_t d = 0; d < kTableDigits && first + d < orbits.size(); ++d) {
            addCells(table[value], orbits[first + d][(value >> (2 * d)) & 3]);
        }
    }
    return table;
}

Key keyOf(std::uint64_t number, std::size_t orbits) {
    Key key(orbits);
    for (auto& digit : key) {
        digit = static_cast<std::uint8_t>(number & 3);
        number >>= 2;
    }
    return key;
}

// The cells of every key of a layout, a chunk of key numbers at a time.
class KeyCells {
public:
    explicit KeyCells(const KeyScorer& scorer) : orbits_(scorer.layout().orbitCount()) {
        std::vector<GrilleLayout::PassCells> orbitCells;
        for (std::size_t orbit = 0; orbit < orbits_; ++orbit) {
            orbitCells.push_back(scorer.layout().orbitPassCells(orbit));
        }
        low_ = digitTable(orbitCells, 0);
        middle_ = digitTable(orbitCells, kTableDigits);
        orbitCells_ = std::move(orbitCells);
        centre_ = scorer.centreOpen() ? scorer.layout().centreCell() : 0;
    }
    // Sets the digits above the tables' to those of the chunk's first key.
    void startChunk(std::uint64_t first) {
        high_ = Cells{};
        high_[0] = centre_;
        const Key firstKey = keyOf(first, orbits_);
        for (std::size_t orbit = 2 * kTableDigits; orbit < orbits_; ++orbit) {
            addCells(high_, orbitCells_[orbit][firstKey[orbit]]);
        }
    }
    Cells of(std::uint64_t number) const {
        constexpr std::uint64_t kTableMask = (std::uint64_t{1} << (2 * kTableDigits)) - 1;
        Cells cells = high_;
        addCells(cells, low_[number & kTableMask]);
        addCells(cells, middle_[(number >> (2 * kTableDigits)) & kTableMask]);
        return cells;
    }

private:
    std::size_t orbits_;
    std::vector<GrilleLayout::PassCells> orbitCells_;
    std::vector<Cells> low_;
    std::vector<Cells> middle_;
    std::uint64_t centre_ = 0;
    Cells high_{};
};

void searchChunks(const KeyScorer& scorer, SearchControl& control, std::atomic<std::uint64_t>& next,
                  std::uint64_t total, RankedKeys& best) {
    const std::size_t orbits = scorer.layout().orbitCount();
    KeyCells keyCells(scorer);
    std::vector<std::uint16_t> order;
    while (!control.shouldStop()) {
        const std::uint64_t first = next.fetch_add(kChunk);
        if (first >= total) {
            break;
        }
        const std::uint64_t last = std::min(first + kChunk, total);
        keyCells.startChunk(first);
        for (std::uint64_t from = first; from < last && !control.shouldStop();
             from += kKeysBetweenChecks) {
            const std::uint64_t to = std::min(from + kKeysBetweenChecks, last);
            for (std::uint64_t number = from; number < to; ++number) {
                const std::uint32_t limit = best.limit();
                const std::uint32_t cost = scorer.quickCost(keyCells.of(number), limit);
                if (cost <= limit) {
                    best.add(cost, keyOf(number, orbits));
                }
            }
            control.addKeys(to - from);
            control.addDone(to - from);
        }
        if (best.empty()) {
            break;
        }
        const auto& top = best.best();
        control.offer(
            LanguageModel::bitsPerSymbol(scorer.cost(top.key, order), scorer.plainLength()),
            [&] { return scorer.plaintext(top.key); });
    }
}

} // namespace

RankedKeys ExhaustiveSearch::run(const KeyScorer& scorer, SearchControl& control, unsigned threads,
                                 std::size_t keep) {
    const std::uint64_t total = std::uint64_t{1} << (2 * scorer.layout().orbitCount());
    std::atomic<std::uint64_t> next{0};
    std::vector<RankedKeys> results(threads, RankedKeys(kScreened));
    control.runWorkers(threads,
                       [&](unsigned t) { searchChunks(scorer, control, next, total, results[t]); });
    RankedKeys screened(kScreened);
    for (const auto& result : results) {
        screened.merge(result);
    }
    RankedKeys ranked(keep);
    std::vector<std::uint16_t> order;
    for (const auto& entry : screened.entries()) {
        ranked.add(scorer.cost(entry.key, order), entry.key);
    }
    return ranked;
}

} // namespace breaker
