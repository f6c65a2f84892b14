// Tells the paragraphs of a translated page that were left in English: those equal to a
// paragraph of the English pages it was given, and those that read as English (at least
// kEnglishShare of their words, and two or more, are common English words that no other
// language of the models uses as words).
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace langmodel {

class UntranslatedFilter {
public:
    static constexpr double kEnglishShare = 0.15;

    void addEnglish(const std::string& paragraph) { english_.insert(paragraph); }
    bool untranslated(const std::string& paragraph) const;

private:
    static bool readsAsEnglish(std::string_view paragraph);

    std::unordered_set<std::string> english_;
};

} // namespace langmodel
