#pragma once
// Ends a command that did its work but whose outcome is not plain success (a search that found
// nothing, an interrupted search): CommandRunner returns status() once the output is written.
// Whatever the user should read has been printed before it is thrown.

namespace cli {

class ExitRequest {
public:
    explicit ExitRequest(int status) : status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

} // namespace cli
