#pragma once
// Standard output that cannot be written (a full disk, a closed pipe or descriptor): exit
// status 1. throwIfFailed() is called after writing, so that no failed write passes as success.
// errno still holds the cause when it is called right after the write.

#include <cerrno>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>

namespace cli {

class OutputError : public std::runtime_error {
public:
    explicit OutputError(int error)
        : std::runtime_error(error != 0
                                 ? std::string("cannot write the output: ") + std::strerror(error)
                                 : std::string("cannot write the output")) {}

    // Throws when a write to out failed.
    static void throwIfFailed(const std::ostream& out) {
        if (!out) {
            throw OutputError(errno);
        }
    }
    // Flushes out, then throws when it or any earlier write failed.
    static void throwIfUnflushed(std::ostream& out) {
        if (out) {
            errno = 0;
            out.flush();
        }
        throwIfFailed(out);
    }
};

} // namespace cli
