// What a BreakBench run measures, as its arguments say (see BreakBench.cpp).
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Settings {
    int cases = 40;
    int bigCases = 6; // for sides 16 and 20
    unsigned threads = 2;
    double seconds = 60; // each break's time limit; 0: none, as morvalit-cli break without --time
    std::vector<int> sides = {6, 8, 10, 12, 16, 20};
    std::vector<std::string> languages = {"de", "en"};
    bool explain = false;
    bool candidates = false; // each case's candidates on standard error
    bool padded = false;
    bool whole = false;
    bool messages = false;
    bool shortMessages = false; // messages filling part of the square
    int cribWords = 0;          // with --short: the message's first words given as a crib
    bool autoLanguage = false;
    bool guess = false; // only guess the language of letters-only messages
    int turns = 0;      // cases per language, side and kind judged without a search
    int turnsFrom = 0;  // the first of those cases: fitting and checking use different ones
    std::vector<std::string> forms = {"as typed", "capitals", "letters"}; // of --messages
    // --turns: the judge settings tried in place of the language's own (see JudgeSettings), each
    // by name with its values; every combination of them is tried.
    struct Sweep {
        std::string name;
        std::vector<double> values;
    };
    std::vector<Sweep> sweeps;
    std::vector<std::string> turnKinds; // --turns: only these kinds of text (empty: all)
    std::vector<int> together;          // counts of messages broken together
};

// How a message is written before encryption.
enum class Form { AsTyped, Capitals, Letters };

const char* formName(Form form);

// The settings of the arguments, given as pairs of a name and a value; an unknown judge setting
// is told on standard error, exit 2.
Settings parseArguments(int argc, char** argv);

} // namespace bench
