#pragma once
// The content of a class set, before any page is drawn: N numbered, different random grilles,
// each with its message (two for a pair), the text written through it and its ciphertext, and
// a known word for breaking without the card. Everything follows from the settings and the
// message list; the same seed gives the same set on every machine.

#include "ClassSetSettings.h"
#include "Grille.h"
#include "MessageList.h"
#include "PrintLanguage.h"

#include <QString>

#include <string>
#include <vector>

namespace print {

// One numbered grille and what goes with it; a pair has two messages, others one.
struct ClassSetSheet {
    int number = 0;
    cipher::Grille grille{ClassSetSettings::minSide};
    std::vector<QString> messages;
    // Each message as it is written into the grille: capitals, with or without word spaces.
    std::vector<std::u32string> texts;
    // One letter square each, read row by row.
    std::vector<std::u32string> ciphertexts;
    // The longest word of the first message.
    QString hint;
};

class ClassSetPlan {
public:
    // Throws PrintError, in language, for a count or side out of range, a message of the
    // teacher's list that has no letter or is longer than the grille holds, or a built-in list
    // with no sentence short enough for the grille.
    ClassSetPlan(const ClassSetSettings& settings, const MessageList& messages,
                 const PrintLanguage& language);

    const ClassSetSettings& settings() const { return settings_; }
    const std::vector<ClassSetSheet>& sheets() const { return sheets_; }
    // Whether the messages came from the built-in list rather than the teacher's file.
    bool builtInMessages() const { return builtInMessages_; }

    // A message as it is written into a grille: its letters in capitals (Ä as AE, ß as SS),
    // words separated by one space unless letters only.
    static std::u32string cipherForm(const QString& message, bool lettersOnly);

private:
    std::vector<std::size_t> usableMessages(const MessageList& messages,
                                            const PrintLanguage& language) const;

    ClassSetSettings settings_;
    bool builtInMessages_;
    std::vector<ClassSetSheet> sheets_;
};

} // namespace print
