#include "ValueChecks.h"

#include "Utf8.h"
#include "Utf8Error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace cli {

namespace {

std::optional<std::uint64_t> digitsValue(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string inQuotes(const std::string& text) {
    return "'" + text + "'";
}

} // namespace

CLI::Validator ValueChecks::wholeNumber(std::uint64_t min, std::uint64_t max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            const std::optional<std::uint64_t> value = digitsValue(text);
            if (!value || *value < min || *value > max) {
                return inQuotes(text) + " is not a whole number from " + range;
            }
            return {};
        },
        "");
}

CLI::Validator ValueChecks::seed() {
    return wholeNumber(0, std::numeric_limits<std::uint64_t>::max());
}

CLI::Validator ValueChecks::seconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                                      std::chars_format::general);
            if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
                !std::isfinite(value) || value < 0 || value > maxSeconds) {
                return inQuotes(text) + " is not a number of seconds from 0 (no limit) to " +
                       std::to_string(static_cast<long>(maxSeconds)) + " (a year)";
            }
            return {};
        },
        "");
}

CLI::Validator ValueChecks::utf8() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            try {
                cipher::decodeUtf8(text);
            } catch (const cipher::Utf8Error& error) {
                return error.what();
            }
            return {};
        },
        "");
}

} // namespace cli
