#pragma once
// The one fault the breaker reports: a ciphertext, side or crib it cannot search, or a language
// model or word list it cannot use. what() is one line, fit to show to a user as it is.

#include <stdexcept>
#include <string>

namespace breaker {

class BreakError : public std::runtime_error {
public:
    explicit BreakError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace breaker
