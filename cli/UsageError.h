#pragma once
// A command line that CLI11 accepts but that cannot be carried out as given (a missing grille,
// a padding of more than one character): exit status 2, like a parse error.

#include <stdexcept>
#include <string>

namespace cli {

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace cli
