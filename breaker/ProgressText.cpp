#include "ProgressText.h"

#include <algorithm>

namespace breaker {

std::u32string ProgressText::bestLine(const Progress& progress, std::size_t room) {
    if (!progress.haveBest) {
        return {};
    }
    std::u32string line = progress.bestPlaintext.substr(0, room);
    std::replace_if(
        line.begin(), line.end(), [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); },
        U' ');
    return line;
}

std::string ProgressText::layouts(const SearchStage& stage) {
    const std::string range =
        stage.lastLayout > stage.firstLayout
            ? std::to_string(stage.firstLayout) + "-" + std::to_string(stage.lastLayout)
            : std::to_string(stage.firstLayout);
    return range + "/" + std::to_string(stage.layouts);
}

std::string ProgressText::sides(const SearchStage& stage) {
    std::string text;
    for (const int side : stage.sides) {
        text += (text.empty() ? "" : ",") + std::to_string(side);
    }
    return text;
}

std::string ProgressText::done(const Progress& progress) {
    return std::to_string(progress.done) + "/" + std::to_string(progress.stage.total);
}

std::optional<double> ProgressText::fraction(const Progress& progress) {
    if (progress.stage.total == 0 || progress.stage.kind == SearchStage::Kind::Annealing) {
        return std::nullopt;
    }
    return std::min(1.0,
                    static_cast<double>(progress.done) / static_cast<double>(progress.stage.total));
}

} // namespace breaker
