#include "ExhaustiveSearch.h"

#include <array>
#include <thread>

namespace breaker {
namespace {

// Keys per chunk: the six lowest digits, whose cells come from two tables of three digits.
constexpr std::uint64_t kChunk = 4096;
constexpr std::size_t kTableDigits = 3;
// Keys per thread kept by the quick screening cost, to be ranked by the full cost.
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

void searchChunks(const KeyScorer& scorer, SearchControl& control, std::atomic<std::uint64_t>& next,
                  std::uint64_t total, RankedKeys& best) {
    const GrilleLayout& layout = scorer.layout();
    const std::size_t orbits = layout.orbitCount();
    std::vector<GrilleLayout::PassCells> orbitCells;
    for (std::size_t orbit = 0; orbit < orbits; ++orbit) {
        orbitCells.push_back(layout.orbitPassCells(orbit));
    }
    const std::vector<Cells> low = digitTable(orbitCells, 0);
    const std::vector<Cells> middle = digitTable(orbitCells, kTableDigits);
    constexpr std::uint64_t kTableMask = (std::uint64_t{1} << (2 * kTableDigits)) - 1;
    std::vector<std::uint16_t> order;
    while (!control.shouldStop()) {
        const std::uint64_t first = next.fetch_add(kChunk);
        if (first >= total) {
            break;
        }
        const std::uint64_t last = std::min(first + kChunk, total);
        Cells high{};
        high[0] = scorer.centreOpen() ? layout.centreCell() : 0;
        const Key firstKey = keyOf(first, orbits);
        for (std::size_t orbit = 2 * kTableDigits; orbit < orbits; ++orbit) {
            addCells(high, orbitCells[orbit][firstKey[orbit]]);
        }
        for (std::uint64_t number = first; number < last; ++number) {
            Cells cells = high;
            addCells(cells, low[number & kTableMask]);
            addCells(cells, middle[(number >> (2 * kTableDigits)) & kTableMask]);
            const std::uint32_t limit = best.limit();
            const std::uint32_t cost = scorer.quickCost(cells, limit);
            if (cost <= limit) {
                best.add(cost, keyOf(number, orbits));
            }
        }
        control.addKeys(last - first);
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
    {
        std::vector<std::jthread> workers;
        std::atomic<unsigned> running{threads};
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                searchChunks(scorer, control, next, total, results[t]);
                --running;
            });
        }
        for (unsigned tick = 1; running.load() > 0; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (tick % 10 == 0) {
                control.report();
            }
        }
    }
    RankedKeys merged(keep);
    std::vector<std::uint16_t> order;
    for (const auto& result : results) {
        for (const auto& entry : result.entries()) {
            merged.add(scorer.cost(entry.key, order), entry.key);
        }
    }
    return merged;
}

} // namespace breaker
