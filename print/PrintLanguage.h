#pragma once
// The language of printed texts and numbers: German as the texts are written, or English from
// print's built-in translation (translations/morvalit_print_en.ts), independent of the
// application's installed translators, so that a page can be printed in either language.

#include <QLocale>
#include <QString>

namespace print {

class PrintLanguage {
public:
    static PrintLanguage german();
    static PrintLanguage english();
    // The first of the locale's UI languages that printing speaks, German when none; numbers
    // are written in locale.
    static PrintLanguage forLocale(const QLocale& locale);

    bool isEnglish() const { return english_; }
    const QLocale& locale() const { return locale_; }

    // source, a German text of the translation's context, in this language.
    QString text(const char* context, const char* source) const;
    QString number(double value, int decimals) const;

private:
    PrintLanguage(bool english, const QLocale& locale) : english_(english), locale_(locale) {}

    bool english_;
    QLocale locale_;
};

} // namespace print
