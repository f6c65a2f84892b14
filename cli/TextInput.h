#pragma once
// Where a command's text comes from: the argument when one is given, otherwise standard input,
// read in chunks so that a long text need not be held whole. One line break at the end ("\n"
// or "\r\n"), as a shell or editor adds it, is not part of the text; a lone final "\r" is.
// A read error is an InputError, never the end of the text.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

class TextInput {
public:
    // interrupt, when given, is the flag a SIGINT handler sets: a read that Ctrl+C interrupts
    // ends the text early, and interrupted() says so.
    TextInput(const std::optional<std::string>& argument, int descriptor,
              const std::atomic<bool>* interrupt = nullptr);

    // The next bytes of the text into chunk; false at the end. A chunk may end inside a UTF-8
    // sequence.
    bool next(std::string& chunk);
    // Whether the line break dropped at the end was "\r\n": a command whose text must have a
    // certain length may put the "\r" back when that makes the length right.
    bool endedWithCrLf() const { return endedWithCrLf_; }
    // The line break dropped at the end: "", "\n" or "\r\n".
    std::u32string_view droppedLineBreak() const;
    bool interrupted() const { return interrupted_; }

    // The rest of the text at once.
    std::string readAll();
    // The whole file, as it is. Throws InputError naming the file when it cannot be read.
    static std::string readFile(const std::string& path);

private:
    bool fill(std::string& chunk);
    bool waitForInput();
    void dropFinalLineBreak(std::string& chunk);

    std::optional<std::string> argument_;
    int descriptor_;
    const std::atomic<bool>* interrupt_;
    std::string heldBack_; // the last bytes read, which may be the final line break
    bool ended_ = false;
    bool endedWithCrLf_ = false;
    bool endedWithLineBreak_ = false;
    bool interrupted_ = false;
};

} // namespace cli
