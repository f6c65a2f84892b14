// Time of the engine's hot paths, each set against a plain copy of the 400-byte grille matrix.

#include "RatioReporter.h"

#include "Brief.h"
#include "Codierung.h"
#include "Schablone.h"
#include "ZufallsGenerator.h"
#include "ZufallsSchablone.h"
#include "Zustand.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::uint64_t Saat = 19101;
constexpr char Text36[] = "KOMM UND BRING VELMO NACH TRELLINGEN";
constexpr char Text64[] = "DER WIND DREHT NACH NORDEN. WIR WARTEN AM ALTEN HAFEN BIS NACHTS";
static_assert(sizeof Text36 - 1 == 36 && sizeof Text64 - 1 == 64);

grille::TSchablone StandardSchablone() {
    grille::TZustand zustand;
    zustand.SetzeStandardSchablone();
    return zustand.SchablonenFeld;
}

// A random grille for 64 characters, the same in every run.
grille::TSchablone Schablone8() {
    grille::TZufallsGenerator zufall(Saat);
    grille::TSchablone schablone;
    std::int32_t groesse = 0;
    grille::ErzeugeZufallsSchablone(schablone, groesse, 64, zufall);
    return schablone;
}

void BM_GrilleCopy(benchmark::State& state) {
    const grille::TSchablone quelle = StandardSchablone();
    grille::TSchablone ziel;
    for (auto _ : state) {
        ziel = quelle;
        benchmark::DoNotOptimize(ziel);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GrilleCopy);

// Argument: grille size, 6 for the standard grille and its text, 8 for a random grille and a
// 64-character text.
void BM_Codiere(benchmark::State& state) {
    const auto n = static_cast<std::uint8_t>(state.range(0));
    const grille::TSchablone schablone = n == 6 ? StandardSchablone() : Schablone8();
    const std::string text = n == 6 ? Text36 : Text64;
    grille::TBrief brief;
    brief.Fuelle('*');
    for (auto _ : state) {
        grille::Codiere(text, n, schablone, brief);
        benchmark::DoNotOptimize(brief);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Codiere)->Arg(6)->Arg(8);

void BM_DreheSchablone(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    grille::TSchablone schablone = n == 6 ? StandardSchablone() : Schablone8();
    for (auto _ : state) {
        grille::DreheSchablone(schablone, schablone, n);
        benchmark::DoNotOptimize(schablone);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DreheSchablone)->Arg(6)->Arg(8);

// Length 64 gives 16 holes in a 4 x 4 quadrant: the last hole is drawn until it hits the one
// free cell, the most draws any length needs.
void BM_ErzeugeZufallsSchablone(benchmark::State& state) {
    static grille::TZufallsGenerator zufall(Saat);
    grille::TSchablone schablone;
    std::int32_t groesse = 0;
    for (auto _ : state) {
        grille::ErzeugeZufallsSchablone(schablone, groesse, 64, zufall);
        benchmark::DoNotOptimize(schablone);
        benchmark::DoNotOptimize(groesse);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ErzeugeZufallsSchablone);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter("BM_GrilleCopy");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
