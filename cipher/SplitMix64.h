#pragma once
// SplitMix64 (Steele, Lea and Flood, 2014): state += 0x9E3779B97F4A7C15, then the state is
// mixed by z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9, z = (z ^ z >> 27) * 0x94D049BB133111EB,
// z ^ z >> 31. below(k) draws by rejection: a draw x is taken only when x < 2^64 - (2^64 mod k),
// and the result is x mod k, so every value below k is equally likely. The output depends on
// the seed only, the same on every machine.

#include <cstdint>

namespace cipher {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // A whole number uniformly over 0 to bound - 1; bound must be at least 1.
    std::uint64_t below(std::uint64_t bound);

private:
    std::uint64_t state_;
};

} // namespace cipher
