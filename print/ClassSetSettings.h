#pragma once
// What a class set is made from: how many grilles, their side and direction, the language and
// form of the messages, the kind of exercise, the seed and the paper; and the command-line
// names of these choices, which the teacher's sheet also prints.

#include "Direction.h"

#include <QLocale>
#include <QPageSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace print {

enum class ExerciseKind { Decrypt, Encrypt, Partner, BreakWithoutCard };
enum class MessageLanguage { German, English };
enum class Paper { A4, Letter };

struct ClassSetSettings {
    static constexpr int minCount = 1;
    static constexpr int maxCount = 60;
    static constexpr int minSide = 4;
    static constexpr int maxSide = 12;

    int count = 30;
    int side = 6;
    cipher::Direction direction = cipher::Direction::Clockwise;
    MessageLanguage language = MessageLanguage::German;
    ExerciseKind kind = ExerciseKind::Decrypt;
    std::uint64_t seed = 1;
    // Letters only in capitals, or words in capitals with one space between them.
    bool lettersOnly = true;
    Paper paper = Paper::A4;
};

// US Letter where the locale measures in inches, else A4.
Paper paperForLocale(const QLocale& locale);
QPageSize pageSizeOf(Paper paper);

// The command-line names: decrypt, encrypt, partner, break; de, en; a4, letter.
QString kindName(ExerciseKind kind);
QString languageName(MessageLanguage language);
QString paperName(Paper paper);
std::optional<ExerciseKind> kindNamed(const QString& name);
std::optional<MessageLanguage> languageNamed(const QString& name);
std::optional<Paper> paperNamed(const QString& name);

} // namespace print
