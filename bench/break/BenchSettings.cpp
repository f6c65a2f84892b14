#include "BenchSettings.h"

#include "JudgeSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <utility>

namespace bench {
namespace {

// The items of a comma list, each as read.
template <typename Read> auto parseList(const std::string& list, Read read) {
    std::vector<decltype(read(list))> values;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        values.push_back(read(item));
    }
    return values;
}

std::vector<int> parseInts(const std::string& list) {
    return parseList(list, [](const std::string& item) { return std::stoi(item); });
}

std::vector<double> parseNumbers(const std::string& list) {
    return parseList(list, [](const std::string& item) { return std::stod(item); });
}

std::vector<std::string> parseWords(const std::string& list) {
    return parseList(list, [](const std::string& item) { return item; });
}

// NAME=V1,V2,...: a judge setting and the values to try.
Settings::Sweep parseSweep(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    Settings::Sweep sweep{argument.substr(0, equals), {}};
    if (equals == std::string::npos || !breaker::JudgeSettings{}.set(sweep.name, 0)) {
        std::fprintf(stderr,
                     "BreakBench: --judge takes NAME=V1,V2,... of a judge setting, not %s\n",
                     argument.c_str());
        std::exit(2);
    }
    sweep.values = parseNumbers(argument.substr(equals + 1));
    return sweep;
}

} // namespace

const char* formName(Form form) {
    switch (form) {
    case Form::AsTyped:
        return "as typed";
    case Form::Capitals:
        return "capitals";
    case Form::Letters:
        return "letters";
    }
    return "";
}

Settings parseArguments(int argc, char** argv) {
    // The switches: on unless their value is 0.
    static constexpr std::pair<const char*, bool Settings::*> kSwitches[] = {
        {"--whole", &Settings::whole},           {"--padded", &Settings::padded},
        {"--messages", &Settings::messages},     {"--short", &Settings::shortMessages},
        {"--candidates", &Settings::candidates}, {"--explain", &Settings::explain},
        {"--auto", &Settings::autoLanguage},     {"--guess", &Settings::guess},
    };
    Settings settings;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        const auto* switchOf =
            std::find_if(std::begin(kSwitches), std::end(kSwitches),
                         [&name](const auto& entry) { return name == entry.first; });
        if (switchOf != std::end(kSwitches)) {
            settings.*(switchOf->second) = value != "0";
        } else if (name == "--crib-words") {
            settings.cribWords = std::stoi(value);
        } else if (name == "--cases") {
            settings.cases = std::stoi(value);
        } else if (name == "--big-cases") {
            settings.bigCases = std::stoi(value);
        } else if (name == "--threads") {
            settings.threads = static_cast<unsigned>(std::stoul(value));
        } else if (name == "--time") {
            settings.seconds = std::stod(value);
        } else if (name == "--sides") {
            settings.sides = parseInts(value);
        } else if (name == "--langs") {
            settings.languages = parseWords(value);
        } else if (name == "--turns") {
            settings.turns = std::stoi(value);
        } else if (name == "--turns-from") {
            settings.turnsFrom = std::stoi(value);
        } else if (name == "--judge") {
            settings.sweeps.push_back(parseSweep(value));
        } else if (name == "--letters-cut-bits") {
            settings.sweeps.push_back({"spacing-cut", parseNumbers(value)});
        } else if (name == "--cut-bits") {
            settings.sweeps.push_back({"cased-cut", parseNumbers(value)});
        } else if (name == "--pair-weights") {
            settings.sweeps.push_back({"pair-weight", parseNumbers(value)});
        } else if (name == "--turn-kinds") {
            settings.turnKinds = parseWords(value);
        } else if (name == "--forms") {
            settings.forms = parseWords(value);
        } else if (name == "--together") {
            settings.together = parseInts(value);
        }
    }
    return settings;
}

} // namespace bench
