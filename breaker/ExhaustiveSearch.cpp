#include "ExhaustiveSearch.h"

#include <thread>

namespace breaker {
namespace {

constexpr std::uint64_t kChunk = 4096;
// Keys per thread kept by the quick screening cost, to be ranked by the full cost.
constexpr std::size_t kScreened = 256;

void searchChunks(const KeyScorer& scorer, SearchControl& control, std::atomic<std::uint64_t>& next,
                  std::uint64_t total, RankedKeys& best) {
    const std::size_t orbits = scorer.layout().orbitCount();
    std::vector<std::uint16_t> order;
    Key key(orbits, 0);
    while (!control.shouldStop()) {
        const std::uint64_t first = next.fetch_add(kChunk);
        if (first >= total) {
            break;
        }
        const std::uint64_t last = std::min(first + kChunk, total);
        for (std::uint64_t number = first; number < last; ++number) {
            std::uint64_t rest = number;
            for (auto& digit : key) {
                digit = static_cast<std::uint8_t>(rest & 3);
                rest >>= 2;
            }
            const std::uint32_t cost = scorer.quickCost(key, order);
            if (best.admits(cost)) {
                best.add(cost, key);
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
