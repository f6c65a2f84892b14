#include "KeyRates.h"

#include "CaseRunner.h"
#include "KeyScorer.h"
#include "MoveScorer.h"
#include "SplitMix64.h"

#include <cstdio>

namespace bench {
namespace {

// Keys scored per second of the thread's CPU time for one side: each key one digit away from the
// last, as annealing tries them, scored over the whole text (KeyScorer::cost) or by the n-grams the
// change touches (MoveScorer), half the changes taken.
struct KeyRate {
    double whole = 0;
    double changed = 0;
};

KeyRate keyRate(const breaker::LanguageModel& model, const std::u32string& letters, int side) {
    const breaker::GrilleLayout layout(side, true);
    const std::size_t start = static_cast<std::size_t>(side) * 7919 % (letters.size() / 2);
    const std::u32string cells = letters.substr(start, layout.blockSize());
    const breaker::KeyScorer scorer(layout, true, model, cells, U"");
    const int rounds = 200000;
    const auto timed = [&](auto&& score) {
        cipher::SplitMix64 random(7);
        std::uint64_t sink = 0;
        const double begin = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < rounds; ++i) {
            const auto orbit = static_cast<std::size_t>(random.below(layout.orbitCount()));
            sink += score(orbit, static_cast<std::uint8_t>(random.below(4)), random.below(2) == 0);
        }
        const double seconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - begin;
        std::fprintf(stderr, "%s", sink == 1 ? " " : ""); // keeps the scoring
        return rounds / seconds;
    };
    KeyRate rate;
    breaker::Key key(layout.orbitCount());
    std::vector<std::uint16_t> order;
    rate.whole = timed([&](std::size_t orbit, std::uint8_t digit, bool take) {
        const std::uint8_t old = key[orbit];
        key[orbit] = digit;
        const std::uint32_t cost = scorer.cost(key, order);
        key[orbit] = take ? digit : old;
        return cost;
    });
    breaker::MoveScorer moves(scorer, breaker::Key(layout.orbitCount()));
    rate.changed = timed([&](std::size_t orbit, std::uint8_t digit, bool take) {
        const std::uint32_t cost = moves.tryDigit(orbit, digit);
        if (take) {
            moves.accept();
        }
        return cost;
    });
    return rate;
}

} // namespace

void printKeyRates(const breaker::LanguageModel& model, const std::u32string& letters,
                   const std::vector<int>& sides) {
    std::printf("\nkeys scored per second on one core (one block of held-out text, "
                "letters-only model):\n\n");
    std::printf("| side | whole text | changed n-grams | ratio |\n|---|---|---|---|\n");
    for (const int side : sides) {
        const KeyRate rate = keyRate(model, letters, side);
        std::printf("| %d | %.2f M | %.2f M | %.2f |\n", side, rate.whole / 1e6, rate.changed / 1e6,
                    rate.changed / rate.whole);
        std::fflush(stdout);
    }
}

} // namespace bench
