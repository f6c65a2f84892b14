#include "BreakTexts.h"

#include "BreakPlan.h"
#include "CommandRunner.h"
#include "Error.h"
#include "ExitRequest.h"
#include "InputError.h"
#include "LetterFolding.h"
#include "PrintedCiphertext.h"
#include "SquareText.h"
#include "TextInput.h"
#include "TypedCiphertext.h"
#include "Utf8.h"

#include <iostream>
#include <unistd.h>

namespace cli {

namespace {

// One piece of input: a file, an argument or standard input.
struct Source {
    std::string bytes;
    bool endedWithCrLf = false;
    std::string name;
};

std::string noteStart(const std::string& name) {
    return "morvalit-cli: " + (name.empty() ? std::string() : name + ": ");
}

std::u32string decoded(const std::string& bytes, const std::string& name) {
    try {
        return cipher::decodeUtf8(bytes);
    } catch (const cipher::Error& error) {
        if (name.empty()) {
            throw;
        }
        throw InputError(name + ": " + error.what());
    }
}

// The text as the options ask to read it: letters only, as printed, or every character a cell.
std::u32string cellsOf(const BreakTexts::Options& options, std::u32string text,
                       const std::string& name, std::u32string& asTyped) {
    if (options.letters) {
        std::u32string letters = cipher::foldToLetters(text);
        if (letters != text) {
            std::cerr << noteStart(name)
                      << "read only the letters, as encrypt --letters writes them ("
                      << letters.size() << " of " << text.size() << " characters)\n";
        }
        return letters;
    }
    if (options.square || options.keepSpaces) {
        return text;
    }
    if (breaker::PrintedCiphertext::looksSideBySide(text)) {
        std::cerr << noteStart(name)
                  << "the lines look like squares printed side by side; --side-by-side reads "
                     "each as a ciphertext\n";
    }
    breaker::PrintedCiphertext printed = breaker::PrintedCiphertext::read(text);
    if (printed.cells.size() != text.size()) {
        std::cerr << noteStart(name) << "read as printed, without its " << printed.droppedText()
                  << " (" << printed.cells.size()
                  << " characters; --keep-spaces reads every character as a cell)\n";
    }
    asTyped = std::move(printed.asTyped);
    return std::move(printed.cells);
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

std::vector<Source> sources(const BreakTexts::Options& options,
                            const std::atomic<bool>& interrupt) {
    std::vector<Source> result;
    for (const auto& file : options.files) {
        TextInput input(TextInput::readFile(file), -1);
        std::string bytes = input.readAll();
        result.push_back({std::move(bytes), input.endedWithCrLf(), file});
    }
    const auto& arguments = options.arguments;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        TextInput input(arguments[i], -1);
        std::string bytes = input.readAll();
        const bool named = arguments.size() > 1;
        result.push_back({std::move(bytes), input.endedWithCrLf(),
                          named ? "text " + std::to_string(i + 1) : std::string()});
    }
    if (result.empty()) {
        TextInput input(std::nullopt, STDIN_FILENO, &interrupt);
        std::string bytes = input.readAll();
        if (input.interrupted()) {
            std::cerr << "morvalit-cli: interrupted\n";
            throw ExitRequest(interrupted);
        }
        result.push_back({std::move(bytes), input.endedWithCrLf(), {}});
    }
    return result;
}

} // namespace

BreakTexts BreakTexts::read(const Options& options, const std::atomic<bool>& interrupt) {
    BreakTexts texts;
    for (Source& source : sources(options, interrupt)) {
        if (options.eachLine) {
            texts.addLines(options, source.bytes, source.name);
        } else {
            texts.add(options, std::move(source.bytes), source.endedWithCrLf,
                      std::move(source.name));
        }
    }
    if (texts.cells.empty()) {
        throw InputError("no ciphertext: every line is blank");
    }
    if (texts.cells.size() != 1) {
        texts.alsoAsTyped.clear();
    }
    return texts;
}

// A "\r" before the final line break is a cell when only with it some side fits the length
// (see TypedCiphertext.h).
void BreakTexts::add(const Options& options, std::string bytes, bool endedWithCrLf,
                     std::string name) {
    if (options.sideBySide) {
        addSquares(decoded(bytes, name), name);
        return;
    }
    if (options.square) {
        SquareText::joinRows(bytes);
    }
    std::u32string typed;
    std::u32string text = cellsOf(options, decoded(bytes, name), name, typed);
    if (endedWithCrLf && !options.square && !options.letters) {
        // the side unknown, the final line break is no cell, its "\r" only when a side needs it
        text += U"\r\n";
        const std::size_t full = text.size();
        text.resize(full - cipher::addedLineBreak(text, [full](std::size_t length) {
                        return length < full && !breaker::BreakPlan::fittingSides(length).empty();
                    }));
    }
    cells.push_back(std::move(text));
    names.push_back(std::move(name));
    alsoAsTyped = cells.size() == 1 ? std::move(typed) : std::u32string();
}

void BreakTexts::addSquares(const std::u32string& text, const std::string& name) {
    auto squares = breaker::PrintedCiphertext::squaresSideBySide(text);
    if (squares.empty()) {
        throw InputError((name.empty() ? std::string() : name + ": ") +
                         "--side-by-side needs groups of one length, each a row of a square, "
                         "as many rows to a square as a row has characters");
    }
    if (squareSide == 0) {
        squareSide = breaker::PrintedCiphertext::sideOfSquares(squares);
    }
    if (squares.size() == 1) {
        std::cerr << noteStart(name) << "read as 1 square, each group a row\n";
    } else {
        std::cerr << noteStart(name) << "read as " << squares.size()
                  << " squares printed side by side, each a ciphertext\n";
    }
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const std::string square = "square " + std::to_string(i + 1);
        cells.push_back(std::move(squares[i]));
        names.push_back(name.empty() ? square : name + " " + square);
    }
}

void BreakTexts::addLines(const Options& options, const std::string& bytes,
                          const std::string& source) {
    std::size_t start = 0;
    for (std::size_t number = 1; start <= bytes.size(); ++number) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf) {
            line.pop_back();
        }
        if (!isBlank(line)) {
            const std::string name = "line " + std::to_string(number);
            add(options, std::move(line), crlf, source.empty() ? name : name + " of " + source);
        }
    }
}

} // namespace cli
