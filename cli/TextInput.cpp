#include "TextInput.h"

#include "InputError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <iterator>

namespace cli {

std::string TextInput::read(const std::optional<std::string>& argument, std::istream& in) {
    if (argument) {
        return withoutFinalLineBreak(*argument);
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throw InputError("cannot read standard input");
    }
    return withoutFinalLineBreak(std::move(text));
}

std::string TextInput::readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw InputError("cannot read '" + path + "': " + std::strerror(errno));
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw InputError("cannot read '" + path + "'");
    }
    return text;
}

std::string TextInput::withoutFinalLineBreak(std::string text) {
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
    }
    return text;
}

} // namespace cli
