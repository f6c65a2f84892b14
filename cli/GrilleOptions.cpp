#include "GrilleOptions.h"

#include "GrilleText.h"
#include "RandomGrille.h"
#include "StandardGrille.h"
#include "TextInput.h"
#include "UsageError.h"
#include "ValueChecks.h"

#include <random>

namespace cli {

void GrilleOptions::addOptions(CLI::App& command) {
    CLI::Option_group* group = command.add_option_group("Grille", "Choose one grille");
    group->add_flag("-s,--standard", standard_, "The window's standard 6x6 grille");
    group->add_option("-k,--key", key_, "The grille's key (format: morvalit-cli --help)");
    group->add_option("-p,--pattern", pattern_, "The grille as a pattern, rows separated by '/'");
    group->add_option("-f,--pattern-file", patternFile_, "A file holding the grille as a pattern");
    CLI::Option* random =
        group
            ->add_option("-r,--random", randomSide_,
                         "A random complete grille of this side, 2 to 100")
            ->check(ValueChecks::wholeNumber(cipher::Grille::minSide, cipher::Grille::maxSide));
    group->require_option(0, 1);
    command.add_option("--seed", seed_, "Seed of the --random grille (default: drawn afresh)")
        ->check(ValueChecks::seed())
        ->needs(random);
    direction_.add(command, "Turn clockwise (cw) or counter-clockwise (ccw) (default: cw)");
}

ChosenGrille GrilleOptions::resolve() const {
    const cipher::Direction direction = direction_.value().value_or(cipher::Direction::Clockwise);
    if (standard_) {
        return {cipher::standardGrille(), direction, std::nullopt};
    }
    if (key_) {
        return {cipher::parseKey(*key_), direction, std::nullopt};
    }
    if (pattern_) {
        return {cipher::parsePatternLine(*pattern_), direction, std::nullopt};
    }
    if (patternFile_) {
        return {cipher::parsePattern(TextInput::readFile(*patternFile_)), direction, std::nullopt};
    }
    if (randomSide_) {
        const std::uint64_t seed = seed_ ? *seed_ : freshSeed();
        return {cipher::randomGrille(*randomSide_, seed), direction, seed};
    }
    throw UsageError("no grille given: use --standard, --key, --pattern, --pattern-file or "
                     "--random");
}

std::uint64_t freshSeed() {
    // 53 bits, so that the seed survives JSON readers that hold numbers as doubles.
    std::random_device device;
    const std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return bits & ((std::uint64_t{1} << 53) - 1);
}

std::string directionName(cipher::Direction direction) {
    return direction == cipher::Direction::Clockwise ? "clockwise" : "counterclockwise";
}

std::vector<std::string> patternRows(const cipher::Grille& grille) {
    const std::string text = cipher::formatPattern(grille);
    std::vector<std::string> rows;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

} // namespace cli
