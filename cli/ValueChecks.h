#pragma once
// Checks of option values that say in plain words what a value must be; CLI11 puts the
// option's name in front ("--seed: '-1' is not a whole number from 0 to ..."), and a failed
// check is a usage error.

#include <CLI/CLI.hpp>

#include <cstdint>

namespace cli {

class ValueChecks {
public:
    // Decimal digits only, from min to max.
    static CLI::Validator wholeNumber(std::uint64_t min, std::uint64_t max);
    // A seed: any whole number that fits 64 bits.
    static CLI::Validator seed();
    // A number of seconds from 0 (no limit) to a year.
    static CLI::Validator seconds();
    // Valid UTF-8.
    static CLI::Validator utf8();

    static constexpr double maxSeconds = 365.0 * 24 * 60 * 60;
};

} // namespace cli
