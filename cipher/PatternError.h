#pragma once
// A pattern that cannot be read: the message names the line (counted from 1) at fault.

#include "Error.h"

namespace cipher {

class PatternError : public Error {
public:
    PatternError(int line, const std::string& what)
        : Error("pattern line " + std::to_string(line) + ": " + what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

} // namespace cipher
