#include "ClassSetPlan.h"

#include "BlockCipher.h"
#include "LetterFolding.h"
#include "Permutation.h"
#include "PrintError.h"
#include "RandomGrille.h"
#include "SplitMix64.h"

#include <QRegularExpression>

#include <algorithm>

namespace print {

namespace {

constexpr const char* context = "print::ClassSetPlan";

std::vector<std::u32string> foldedWords(const QString& message) {
    std::vector<std::u32string> words;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& word : message.split(space, Qt::SkipEmptyParts)) {
        const std::u32string ucs4(reinterpret_cast<const char32_t*>(word.toUcs4().constData()),
                                  static_cast<std::size_t>(word.toUcs4().size()));
        std::u32string folded = cipher::foldToLetters(ucs4);
        if (!folded.empty()) {
            words.push_back(std::move(folded));
        }
    }
    return words;
}

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Distinct random grilles, each from a seed drawn from random.
std::vector<cipher::Grille> distinctGrilles(int count, int side, cipher::SplitMix64& random) {
    std::vector<cipher::Grille> grilles;
    while (static_cast<int>(grilles.size()) < count) {
        cipher::Grille grille = cipher::randomGrille(side, random.next());
        if (std::find(grilles.begin(), grilles.end(), grille) == grilles.end()) {
            grilles.push_back(std::move(grille));
        }
    }
    return grilles;
}

// The messages in an order drawn from random; when more are needed than there are, the list
// is drawn again.
std::vector<std::size_t> drawMessages(std::vector<std::size_t> usable, std::size_t needed,
                                      cipher::SplitMix64& random) {
    std::vector<std::size_t> drawn;
    while (drawn.size() < needed) {
        for (std::size_t index = usable.size(); index > 1; --index) {
            std::swap(usable[index - 1], usable[random.below(index)]);
        }
        drawn.insert(drawn.end(), usable.begin(), usable.end());
    }
    drawn.resize(needed);
    return drawn;
}

} // namespace

std::u32string ClassSetPlan::cipherForm(const QString& message, bool lettersOnly) {
    std::u32string text;
    for (const std::u32string& word : foldedWords(message)) {
        if (!lettersOnly && !text.empty()) {
            text += U' ';
        }
        text += word;
    }
    return text;
}

std::vector<std::size_t> ClassSetPlan::usableMessages(const MessageList& messages,
                                                      const PrintLanguage& language) const {
    // Random grilles are complete: every cell takes a character.
    const auto capacity = static_cast<std::size_t>(settings_.side * settings_.side);
    std::vector<std::size_t> usable;
    for (std::size_t index = 0; index < messages.messages().size(); ++index) {
        const std::size_t length =
            cipherForm(messages.messages()[index], settings_.lettersOnly).size();
        if (length > 0 && length <= capacity) {
            usable.push_back(index);
        } else if (!messages.isBuiltIn() && length == 0) {
            throw PrintError(language
                                 .text(context, "Die Nachricht in Zeile %1 hat keinen "
                                                "Buchstaben")
                                 .arg(messages.lineOf(index)));
        } else if (!messages.isBuiltIn()) {
            throw PrintError(language
                                 .text(context, "Die Nachricht in Zeile %1 ist mit %2 Zeichen "
                                                "länger, als die Schablone mit %3 Zellen hält")
                                 .arg(messages.lineOf(index))
                                 .arg(length)
                                 .arg(capacity));
        }
    }
    if (usable.empty()) {
        throw PrintError(language
                             .text(context, "Kein Satz der eingebauten Liste passt in die %1 "
                                            "Zellen einer Schablone der Seite %2; eine "
                                            "größere Seite oder eine eigene Liste wählen")
                             .arg(capacity)
                             .arg(settings_.side));
    }
    return usable;
}

ClassSetPlan::ClassSetPlan(const ClassSetSettings& settings, const MessageList& messages,
                           const PrintLanguage& language)
    : settings_(settings), builtInMessages_(messages.isBuiltIn()) {
    if (settings.count < ClassSetSettings::minCount ||
        settings.count > ClassSetSettings::maxCount) {
        throw PrintError(language.text(context, "Die Anzahl %1 liegt nicht zwischen %2 und %3")
                             .arg(settings.count)
                             .arg(ClassSetSettings::minCount)
                             .arg(ClassSetSettings::maxCount));
    }
    if (settings.side < ClassSetSettings::minSide || settings.side > ClassSetSettings::maxSide) {
        throw PrintError(language.text(context, "Die Seite %1 liegt nicht zwischen %2 und %3")
                             .arg(settings.side)
                             .arg(ClassSetSettings::minSide)
                             .arg(ClassSetSettings::maxSide));
    }
    const std::vector<std::size_t> usable = usableMessages(messages, language);
    cipher::SplitMix64 random(settings.seed);
    const std::vector<cipher::Grille> grilles =
        distinctGrilles(settings.count, settings.side, random);
    const std::size_t perSheet = settings.kind == ExerciseKind::Partner ? 2 : 1;
    const std::vector<std::size_t> drawn =
        drawMessages(usable, perSheet * static_cast<std::size_t>(settings.count), random);
    for (int number = 1; number <= settings.count; ++number) {
        ClassSetSheet sheet{number, grilles[static_cast<std::size_t>(number - 1)], {}, {}, {}, {}};
        const cipher::Permutation permutation(sheet.grille, settings.direction);
        for (std::size_t copy = 0; copy < perSheet; ++copy) {
            const QString& message =
                messages.messages()[drawn[static_cast<std::size_t>(number - 1) * perSheet + copy]];
            sheet.messages.push_back(message);
            sheet.texts.push_back(cipherForm(message, settings.lettersOnly));
            sheet.ciphertexts.push_back(cipher::encrypt(permutation, sheet.texts.back(),
                                                        cipher::Padding::random(random.next())));
        }
        std::u32string longest;
        for (const std::u32string& word : foldedWords(sheet.messages.front())) {
            longest = word.size() > longest.size() ? word : longest;
        }
        sheet.hint = fromUcs4(longest);
        sheets_.push_back(std::move(sheet));
    }
}

} // namespace print
