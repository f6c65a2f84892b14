#include "ShowCommand.h"

#include "ColorChoice.h"
#include "GrilleOptions.h"
#include "GrilleText.h"
#include "JsonOutput.h"

#include <iostream>
#include <memory>

namespace cli {

namespace {

struct ShowOptions {
    GrilleOptions grille;
    ColorChoice color;
    bool json = false;
};

// The grille in the given position (0 to 3) of its direction.
cipher::Grille inPosition(const cipher::Grille& grille, cipher::Direction direction, int position) {
    const int turns = direction == cipher::Direction::Clockwise ? position : -position;
    cipher::Grille result(grille.side());
    for (const cipher::Cell hole : grille.holes()) {
        const bool centre =
            grille.hasCentre() && hole.row == grille.side() / 2 && hole.column == grille.side() / 2;
        if (!centre || position == 0) {
            result.open(cipher::Grille::turned(hole, grille.side(), turns));
        }
    }
    return result;
}

std::string sideBySide(const std::array<cipher::Grille, 4>& positions, const ColorChoice& color) {
    const int side = positions[0].side();
    std::string out;
    for (int p = 0; p < 4; ++p) {
        std::string heading = std::to_string(p + 1);
        if (p < 3) {
            heading.resize(static_cast<std::size_t>(side), ' ');
        }
        out += (p > 0 ? "  " : "") + heading;
    }
    out += '\n';
    for (int row = 0; row < side; ++row) {
        for (int p = 0; p < 4; ++p) {
            out += p > 0 ? "  " : "";
            for (int column = 0; column < side; ++column) {
                out += positions[static_cast<std::size_t>(p)].isOpen({row, column})
                           ? color.paint("O", p)
                           : "#";
            }
        }
        out += '\n';
    }
    return out;
}

void run(const ShowOptions& options) {
    const ChosenGrille chosen = options.grille.resolve();
    const cipher::Grille& grille = chosen.grille;
    std::array<cipher::Grille, 4> positions{grille, grille, grille, grille};
    for (int p = 1; p < 4; ++p) {
        positions[static_cast<std::size_t>(p)] = inPosition(grille, chosen.direction, p);
    }
    const std::string key = cipher::formatKey(grille);
    const int cells = grille.side() * grille.side();
    if (options.json) {
        Json shown{{"key", key},
                   {"pattern", patternRows(grille)},
                   {"side", grille.side()},
                   {"direction", directionName(chosen.direction)},
                   {"holes", grille.holeCount()},
                   {"uncovered", grille.capacity()},
                   {"cells", cells},
                   {"positions", Json::array()}};
        for (const cipher::Grille& position : positions) {
            shown["positions"].push_back(patternRows(position));
        }
        JsonOutput::write(std::cout, shown);
        return;
    }
    std::cout << sideBySide(positions, options.color) << "key: " << key << '\n'
              << "uncovers " << grille.capacity() << " of " << cells << " cells"
              << (grille.complete() ? " (complete)" : "") << '\n';
}

} // namespace

void addShowCommand(CLI::App& app) {
    auto options = std::make_shared<ShowOptions>();
    CLI::App* command =
        app.add_subcommand("show", "Show a grille in its four positions, its key and coverage");
    options->grille.addOptions(*command);
    command->add_flag("--json", options->json, "Print every result as JSON");
    options->color.addOption(*command);
    command->footer("Examples:\n"
                    "  morvalit-cli show --standard\n"
                    "  morvalit-cli show --key 1230 --direction ccw\n"
                    "  morvalit-cli show --pattern 'O###/##O#/####/#O##'");
    command->callback([options] { run(*options); });
}

} // namespace cli
