#pragma once
// Input the program cannot use (an unreadable file, standard input that fails): exit status 1,
// like a fault in the text, pattern or key.

#include <stdexcept>
#include <string>

namespace cli {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace cli
