#include "DirectionOption.h"

namespace cli {

CLI::Option* DirectionOption::add(CLI::App& command, const std::string& help) {
    return command.add_option("-d,--direction", text_, help)
        ->transform(CLI::IsMember(
            {"cw", "ccw", "clockwise", "counterclockwise", "counter-clockwise"}, CLI::ignore_case));
}

std::optional<cipher::Direction> DirectionOption::value() const {
    if (!text_) {
        return std::nullopt;
    }
    return *text_ == "cw" || *text_ == "clockwise" ? cipher::Direction::Clockwise
                                                   : cipher::Direction::Counterclockwise;
}

} // namespace cli
