#include "ProgressLine.h"

#include "Utf8.h"

#include <cstdio>
#include <ostream>
#include <sys/ioctl.h>
#include <unistd.h>

namespace cli {
namespace {

std::size_t terminalWidth() {
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 80;
}

} // namespace

ProgressLine::ProgressLine(std::ostream& err, bool enabled)
    : err_(err), enabled_(enabled && isatty(STDERR_FILENO) != 0) {}

void ProgressLine::update(const breaker::Progress& progress) {
    const auto now = std::chrono::steady_clock::now();
    if (!enabled_ || progress.seconds < 1.0 || now - lastDrawn_ < std::chrono::milliseconds(100)) {
        return;
    }
    lastDrawn_ = now;
    char head[64];
    std::snprintf(head, sizeof head, "%.1f s  %llu keys  ", progress.seconds,
                  static_cast<unsigned long long>(progress.keysTried));
    std::u32string text = progress.bestPlaintext;
    for (auto& c : text) {
        if (c < U' ') {
            c = U' ';
        }
    }
    const std::size_t room = terminalWidth() - 1;
    const std::string prefix = head;
    if (prefix.size() >= room) {
        text.clear();
    } else if (text.size() > room - prefix.size()) {
        text.resize(room - prefix.size());
    }
    err_ << "\r\x1b[K" << prefix << cipher::encodeUtf8(text) << std::flush;
    shown_ = true;
}

void ProgressLine::clear() {
    if (shown_) {
        err_ << "\r\x1b[K" << std::flush;
        shown_ = false;
    }
}

} // namespace cli
