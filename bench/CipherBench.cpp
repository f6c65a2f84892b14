// Time of the cipher library's hot paths on 1 MiB of text through a 20 x 20 grille, each set
// against a memcpy of the same code-point buffer, and the time to build a 100 x 100 grille's
// permutation.

#include "RatioReporter.h"

#include "BlockCipher.h"
#include "Permutation.h"
#include "RandomGrille.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t textLength = 1 << 20; // 1 MiB of single-byte characters
constexpr std::uint64_t seed = 19101;

std::u32string Text() {
    std::u32string text(textLength, U' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char32_t>(U'A' + i * 7 % 26);
    }
    return text;
}

const cipher::Permutation& Permutation20() {
    static const cipher::Permutation permutation(cipher::randomGrille(20, seed),
                                                 cipher::Direction::Clockwise);
    return permutation;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(textLength));
}

void BM_Memcpy(benchmark::State& state) {
    const std::u32string source = Text();
    std::u32string target(source.size(), U' ');
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size() * sizeof(char32_t));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_Memcpy);

// The library's encrypt: allocates the ciphertext and pads the last block.
void BM_Encrypt(benchmark::State& state) {
    const std::u32string text = Text();
    for (auto _ : state) {
        std::u32string ciphertext =
            cipher::encrypt(Permutation20(), text, cipher::Padding::character(U'X'));
        benchmark::DoNotOptimize(ciphertext.data());
    }
    SetBytes(state);
}
BENCHMARK(BM_Encrypt);

void BM_Decrypt(benchmark::State& state) {
    const std::u32string ciphertext =
        cipher::encrypt(Permutation20(), Text(), cipher::Padding::character(U'X'));
    for (auto _ : state) {
        std::u32string text = cipher::decrypt(Permutation20(), ciphertext);
        benchmark::DoNotOptimize(text.data());
    }
    SetBytes(state);
}
BENCHMARK(BM_Decrypt);

// Block by block into a buffer made beforehand, as a caller that reuses its buffers does.
void BM_ScatterBlocks(benchmark::State& state) {
    const cipher::Permutation& permutation = Permutation20();
    const std::u32string text = Text();
    const std::size_t block = permutation.blockSize();
    const std::size_t square = permutation.squareSize();
    const std::size_t blocks = text.size() / block;
    std::u32string target(blocks * square, U' ');
    for (auto _ : state) {
        for (std::size_t b = 0; b < blocks; ++b) {
            permutation.scatter<char32_t>(std::u32string_view(text).substr(b * block, block),
                                          std::span(target).subspan(b * square, square));
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_ScatterBlocks);

void BM_GatherBlocks(benchmark::State& state) {
    const cipher::Permutation& permutation = Permutation20();
    const std::u32string ciphertext = Text();
    const std::size_t block = permutation.blockSize();
    const std::size_t square = permutation.squareSize();
    const std::size_t blocks = ciphertext.size() / square;
    std::u32string target(blocks * block, U' ');
    for (auto _ : state) {
        for (std::size_t b = 0; b < blocks; ++b) {
            permutation.gather<char32_t>(std::u32string_view(ciphertext).substr(b * square, square),
                                         std::span(target).subspan(b * block, block));
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_GatherBlocks);

// Argument: the grille's side.
void BM_BuildPermutation(benchmark::State& state) {
    const cipher::Grille grille = cipher::randomGrille(static_cast<int>(state.range(0)), seed);
    for (auto _ : state) {
        cipher::Permutation permutation(grille, cipher::Direction::Clockwise);
        benchmark::DoNotOptimize(permutation.cells().data());
    }
}
BENCHMARK(BM_BuildPermutation)->Arg(20)->Arg(100);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter("BM_Memcpy");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
