// Times the language models as the breaker uses them: scoring a text with a model unpacked from
// its packed file (BM_ScoreModel) against the baseline BM_ScoreDenseTables, the same n-gram
// walk over a plain copy of the tables as an unpacked file was read before; the ratio shows
// what packing costs the scoring. BM_LoadModel times reading and unpacking one model,
// BM_GuessLanguage choosing the language of a 64-letter text among the installed models.
#include "LanguageGuess.h"
#include "LanguageModel.h"
#include "ModelDirectory.h"
#include "ModelFormat.h"
#include "RatioReporter.h"
#include "SplitMix64.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr std::size_t kTextLength = 1 << 16;

std::filesystem::path modelFile() {
    return breaker::ModelDirectory::model(breaker::ModelDirectory::find(), "de", true);
}

const breaker::LanguageModel& model() {
    static const breaker::LanguageModel loaded(modelFile(), true);
    return loaded;
}

std::vector<std::uint8_t> randomText(std::size_t length, int symbols) {
    cipher::SplitMix64 random(20261216);
    std::vector<std::uint8_t> text(length);
    for (auto& symbol : text) {
        symbol = static_cast<std::uint8_t>(random.below(static_cast<std::uint64_t>(symbols)));
    }
    return text;
}

// The dense walk over tables lying one after the other, orders 1 to 5.
std::uint32_t denseCost(const std::vector<std::uint8_t>& tables, std::size_t symbols,
                        const std::vector<std::uint8_t>& text) {
    const std::size_t s4 = symbols * symbols * symbols * symbols;
    const std::size_t offset5 = langmodel::tableOffset(static_cast<int>(symbols), 5);
    std::uint32_t total = 0;
    std::size_t index = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i < 4) {
            index = index * symbols + text[i];
            total +=
                tables[langmodel::tableOffset(static_cast<int>(symbols), static_cast<int>(i) + 1) +
                       index];
        } else {
            index = (index % s4) * symbols + text[i];
            total += tables[offset5 + index];
        }
    }
    return total;
}

void BM_ScoreDenseTables(benchmark::State& state) {
    const auto& loaded = model();
    const auto size = langmodel::tablesSize(loaded.symbols());
    const std::vector<std::uint8_t> tables(loaded.table(1), loaded.table(1) + size);
    const auto text = randomText(kTextLength, loaded.symbols());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            denseCost(tables, static_cast<std::size_t>(loaded.symbols()), text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTextLength));
}
BENCHMARK(BM_ScoreDenseTables);

void BM_ScoreModel(benchmark::State& state) {
    const auto& loaded = model();
    const auto text = randomText(kTextLength, loaded.symbols());
    for (auto _ : state) {
        benchmark::DoNotOptimize(loaded.textCost(text.data(), text.size()));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTextLength));
}
BENCHMARK(BM_ScoreModel);

void BM_LoadModel(benchmark::State& state) {
    const auto file = modelFile();
    for (auto _ : state) {
        const breaker::LanguageModel loaded(file, true);
        benchmark::DoNotOptimize(loaded.table(5));
    }
}
BENCHMARK(BM_LoadModel)->Unit(benchmark::kMillisecond);

void BM_GuessLanguage(benchmark::State& state) {
    const auto directory = breaker::ModelDirectory::find();
    const auto text = randomText(64, langmodel::symbolCount(true));
    for (auto _ : state) {
        benchmark::DoNotOptimize(breaker::LanguageGuess::choose(directory, text, true));
    }
}
BENCHMARK(BM_GuessLanguage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter("BM_ScoreDenseTables");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
