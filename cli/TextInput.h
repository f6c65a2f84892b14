#pragma once
// Where a command's text comes from: the argument when one is given, otherwise all of standard
// input. One line break at the end (LF or CR LF), as a shell or editor adds it, is dropped.

#include <iosfwd>
#include <optional>
#include <string>

namespace cli {

class TextInput {
public:
    // Throws InputError when the stream fails.
    static std::string read(const std::optional<std::string>& argument, std::istream& in);
    // The whole file, as it is. Throws InputError naming the file when it cannot be read.
    static std::string readFile(const std::string& path);
    static std::string withoutFinalLineBreak(std::string text);
};

} // namespace cli
