#include "ProgressLine.h"

#include "ProgressText.h"
#include "Utf8.h"

#include <cstdio>
#include <ostream>
#include <sys/ioctl.h>
#include <unistd.h>

namespace cli {
namespace {

constexpr std::size_t kDefaultWidth = 80;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr double kQuietSeconds = 1.0;

std::size_t terminalWidth() {
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return kDefaultWidth;
}

} // namespace

std::string ProgressLine::stageText(const breaker::Progress& progress) {
    using breaker::ProgressText;
    const breaker::SearchStage& stage = progress.stage;
    const std::string direction = !stage.direction                                   ? ""
                                  : *stage.direction == cipher::Direction::Clockwise ? " cw"
                                                                                     : " ccw";
    const std::string centre =
        stage.centreOpen ? (*stage.centreOpen ? " centre open" : " centre closed") : "";
    const std::string sides =
        (stage.sides.size() == 1 ? " side " : " sides ") + ProgressText::sides(stage);
    switch (stage.kind) {
    case breaker::SearchStage::Kind::Exhaustive:
        return "layout " + ProgressText::layouts(stage) + sides + direction + centre + ", keys " +
               ProgressText::done(progress);
    case breaker::SearchStage::Kind::Annealing:
        return "layouts " + ProgressText::layouts(stage) + sides + direction +
               " annealed, restarts " + ProgressText::done(progress);
    case breaker::SearchStage::Kind::Judging:
        return "judging keys " + ProgressText::done(progress);
    }
    return {};
}

ProgressLine::ProgressLine(std::ostream& err, bool enabled)
    : err_(err), enabled_(enabled && isatty(STDERR_FILENO) != 0) {}

void ProgressLine::update(const breaker::Progress& progress) {
    const auto now = std::chrono::steady_clock::now();
    if (!enabled_ || progress.seconds < kQuietSeconds || now - lastDrawn_ < kRedrawInterval) {
        return;
    }
    lastDrawn_ = now;
    char figures[96];
    std::snprintf(figures, sizeof figures, "%.1f s  %llu keys  ", progress.seconds,
                  static_cast<unsigned long long>(progress.keysTried));
    std::string prefix = figures + stageText(progress) + "  ";
    if (progress.haveBest) {
        char best[32];
        std::snprintf(best, sizeof best, "best %.3f: ", progress.bitsPerCharacter);
        prefix += best;
    }
    const std::size_t room = terminalWidth() - 1;
    std::u32string text;
    if (prefix.size() >= room) {
        prefix.resize(room);
    } else {
        text = breaker::ProgressText::bestLine(progress, room - prefix.size());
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
