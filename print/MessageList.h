#pragma once
// The messages a class set draws from: the built-in everyday sentences of a language
// (messages/de.txt, messages/en.txt, built into the program), or a teacher's text file, one
// message per line.

#include "ClassSetSettings.h"
#include "PrintLanguage.h"

#include <QString>

#include <vector>

namespace print {

class MessageList {
public:
    static MessageList builtIn(MessageLanguage language);
    // A UTF-8 text file; blank lines are skipped. Throws PrintError, in language, when the file
    // cannot be read, is not UTF-8 or holds no message.
    static MessageList fromFile(const QString& path, const PrintLanguage& language);

    bool isBuiltIn() const { return builtIn_; }
    const std::vector<QString>& messages() const { return messages_; }
    // The file's line (1-based) of message index.
    int lineOf(std::size_t index) const { return lines_[index]; }

private:
    MessageList(bool builtIn, const QString& text);

    bool builtIn_;
    std::vector<QString> messages_;
    std::vector<int> lines_;
};

} // namespace print
