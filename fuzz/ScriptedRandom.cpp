#include "ScriptedRandom.h"

#include "Require.h"

#include <limits>
#include <utility>

namespace fuzz {

namespace {

// Script bytes from here on give an answer outside the range.
constexpr std::uint8_t FirstOutOfRange = 224;

// k + extra, held at the largest int32 instead of overflowing; never below k.
std::int32_t Above(std::int32_t k, std::int32_t extra) {
    std::int32_t sum = 0;
    return __builtin_add_overflow(k, extra, &sum) ? std::numeric_limits<std::int32_t>::max() : sum;
}

} // namespace

ScriptedRandom::ScriptedRandom(std::vector<std::uint8_t> script_, std::uint64_t seed)
    : script(std::move(script_)), fallback(seed) {}

std::int32_t ScriptedRandom::Unter(std::int32_t k) {
    Require(k >= 1, "the engine draws only with k >= 1");
    if (next >= script.size()) {
        return fallback.Unter(k);
    }
    const std::uint8_t byte = script[next++];
    if (byte < FirstOutOfRange) {
        return byte % k;
    }
    gaveOutOfRange = true;
    return OutOfRange(static_cast<std::uint8_t>(byte - FirstOutOfRange), k);
}

std::int32_t ScriptedRandom::OutOfRange(std::uint8_t which, std::int32_t k) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    switch (which % 8) {
    case 0:
        return -1;
    case 1:
        return k;
    case 2:
        return Above(k, 1);
    case 3:
        return -k;
    case 4:
        return lowest;
    case 5:
        return highest;
    case 6:
        return Above(k, which);
    default:
        return -which;
    }
}

} // namespace fuzz
