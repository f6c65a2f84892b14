#pragma once
// The ciphertexts break reads: one from the argument or standard input, or one per argument,
// per file, or (eachLine) per non-blank line of the input. Each is read as the options ask:
// letters only, as printed, or every character a cell; what was left out is said on standard
// error, naming the text.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace cli {

class BreakTexts {
public:
    struct Options {
        std::vector<std::string> arguments; // the ciphertexts typed on the command line
        std::vector<std::string> files;     // one ciphertext each (eachLine: one per line)
        bool eachLine = false;
        bool square = false;
        bool keepSpaces = false;
        bool letters = false;
        bool sideBySide = false; // squares printed side by side, each a ciphertext
    };

    // names[i] names cells[i] in notes and errors: a file name, "line 3" or "text 2"; empty
    // for a single ciphertext from the argument or standard input.
    std::vector<std::u32string> cells;
    std::vector<std::string> names;
    // With sideBySide: the side of the first squares read.
    std::size_t squareSide = 0;
    // A single ciphertext read as printed, without white space, whose text as typed fits a
    // square too: that text, to be broken as well; otherwise empty.
    std::u32string alsoAsTyped;

    // Standard input is read so that Ctrl+C ends the wait at once: ExitRequest(interrupted).
    // A file that cannot be read, or input that is not UTF-8, is an InputError.
    static BreakTexts read(const Options& options, const std::atomic<bool>& interrupt);

private:
    void add(const Options& options, std::string bytes, bool endedWithCrLf, std::string name);
    void addSquares(const std::u32string& text, const std::string& name);
    void addLines(const Options& options, const std::string& bytes, const std::string& source);
};

} // namespace cli
