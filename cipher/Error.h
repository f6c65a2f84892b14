#pragma once
// The base of every fault the cipher library reports: the text of what() is a one-line message
// naming the fault, fit to show to a user as it is.

#include <stdexcept>
#include <string>

namespace cipher {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace cipher
