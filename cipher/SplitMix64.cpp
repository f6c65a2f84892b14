#include "SplitMix64.h"

namespace cipher {

std::uint64_t SplitMix64::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t SplitMix64::below(std::uint64_t bound) {
    // 2^64 mod bound, computed without 2^64: (2^64 - bound) mod bound.
    const std::uint64_t rejected = (0 - bound) % bound;
    std::uint64_t x = next();
    while (x > ~rejected) {
        x = next();
    }
    return x % bound;
}

} // namespace cipher
