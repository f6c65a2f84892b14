#include "TextInput.h"

#include "InputError.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace cli {

namespace {

constexpr std::size_t chunkSize = 1 << 16;

std::string readError(const std::string& what) {
    return "cannot read " + what + ": " + std::strerror(errno);
}

} // namespace

TextInput::TextInput(const std::optional<std::string>& argument, int descriptor,
                     const std::atomic<bool>* interrupt)
    : argument_(argument), descriptor_(descriptor), interrupt_(interrupt) {}

bool TextInput::next(std::string& chunk) {
    chunk.clear();
    if (ended_) {
        return false;
    }
    if (argument_) {
        chunk = std::move(*argument_);
        argument_.reset();
        ended_ = true;
        dropFinalLineBreak(chunk);
        return true;
    }
    while (chunk.empty() && !ended_) {
        ended_ = !fill(chunk);
    }
    if (ended_) {
        dropFinalLineBreak(chunk);
    }
    return !chunk.empty() || !ended_;
}

// Reads once: the bytes go to chunk, the last two held back. False at the end of input.
bool TextInput::fill(std::string& chunk) {
    if (!waitForInput()) {
        return false;
    }
    char buffer[chunkSize];
    const ssize_t count = ::read(descriptor_, buffer, sizeof buffer);
    if (count < 0) {
        if (errno == EINTR) {
            interrupted_ = interrupt_ != nullptr && interrupt_->load();
            return !interrupted_;
        }
        throw InputError(readError("standard input"));
    }
    if (count == 0) {
        chunk = std::move(heldBack_);
        return false;
    }
    heldBack_.append(buffer, static_cast<std::size_t>(count));
    const std::size_t keep = std::min<std::size_t>(2, heldBack_.size());
    chunk.assign(heldBack_, 0, heldBack_.size() - keep);
    heldBack_.erase(0, heldBack_.size() - keep);
    return true;
}

// Waits until standard input can be read with SIGINT blocked, unblocking it only inside
// ppoll, so that a Ctrl+C between the check of the flag and the wait is not lost. False when
// Ctrl+C came.
bool TextInput::waitForInput() {
    if (interrupt_ == nullptr) {
        return true;
    }
    sigset_t interruptOnly;
    sigset_t previous;
    sigemptyset(&interruptOnly);
    sigaddset(&interruptOnly, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interruptOnly, &previous);
    bool ready = !interrupt_->load();
    if (ready) {
        pollfd input{descriptor_, POLLIN, 0};
        ready = ::ppoll(&input, 1, nullptr, &previous) >= 0 || errno != EINTR;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    interrupted_ = !ready;
    return ready;
}

void TextInput::dropFinalLineBreak(std::string& chunk) {
    if (!chunk.empty() && chunk.back() == '\n') {
        chunk.pop_back();
        endedWithLineBreak_ = true;
        if (!chunk.empty() && chunk.back() == '\r') {
            chunk.pop_back();
            endedWithCrLf_ = true;
        }
    }
}

std::u32string_view TextInput::droppedLineBreak() const {
    if (!endedWithLineBreak_) {
        return {};
    }
    return endedWithCrLf_ ? U"\r\n" : U"\n";
}

std::string TextInput::readAll() {
    std::string text;
    std::string chunk;
    while (next(chunk)) {
        text += chunk;
    }
    return text;
}

std::string TextInput::readFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw InputError(readError("'" + path + "'"));
    }
    std::string text;
    char buffer[chunkSize];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno != EINTR) {
            const std::string message = readError("'" + path + "'");
            ::close(descriptor);
            throw InputError(message);
        }
        text.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    ::close(descriptor);
    return text;
}

} // namespace cli
