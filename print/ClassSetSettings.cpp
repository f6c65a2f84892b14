#include "ClassSetSettings.h"

#include <array>
#include <utility>

namespace print {

namespace {

constexpr std::array kinds = {std::pair{ExerciseKind::Decrypt, "decrypt"},
                              std::pair{ExerciseKind::Encrypt, "encrypt"},
                              std::pair{ExerciseKind::Partner, "partner"},
                              std::pair{ExerciseKind::BreakWithoutCard, "break"}};
constexpr std::array languages = {std::pair{MessageLanguage::German, "de"},
                                  std::pair{MessageLanguage::English, "en"}};
constexpr std::array papers = {std::pair{Paper::A4, "a4"}, std::pair{Paper::Letter, "letter"}};

template <typename Table>
QString nameIn(const Table& table, typename Table::value_type::first_type value) {
    for (const auto& [entry, name] : table) {
        if (entry == value) {
            return QString::fromLatin1(name);
        }
    }
    return {};
}

template <typename Table>
std::optional<typename Table::value_type::first_type> valueIn(const Table& table,
                                                              const QString& name) {
    for (const auto& [entry, entryName] : table) {
        if (name.compare(QLatin1String(entryName), Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

Paper paperForLocale(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

QPageSize pageSizeOf(Paper paper) {
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QString kindName(ExerciseKind kind) {
    return nameIn(kinds, kind);
}

QString languageName(MessageLanguage language) {
    return nameIn(languages, language);
}

QString paperName(Paper paper) {
    return nameIn(papers, paper);
}

std::optional<ExerciseKind> kindNamed(const QString& name) {
    return valueIn(kinds, name);
}

std::optional<MessageLanguage> languageNamed(const QString& name) {
    return valueIn(languages, name);
}

std::optional<Paper> paperNamed(const QString& name) {
    return valueIn(papers, name);
}

} // namespace print
