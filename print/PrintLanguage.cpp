#include "PrintLanguage.h"

#include <QTranslator>

namespace print {

namespace {

const QTranslator& englishTranslator() {
    static const QTranslator* translator = [] {
        auto* loaded = new QTranslator;
        if (!loaded->load(QStringLiteral(":/print/translations/morvalit_print_en.qm"))) {
            qWarning("print: the English translation is missing from the program");
        }
        return loaded;
    }();
    return *translator;
}

} // namespace

PrintLanguage PrintLanguage::german() {
    return {false, QLocale(QLocale::German, QLocale::Germany)};
}

PrintLanguage PrintLanguage::english() {
    return {true, QLocale(QLocale::English, QLocale::UnitedStates)};
}

PrintLanguage PrintLanguage::forLocale(const QLocale& locale) {
    for (const QString& language : locale.uiLanguages()) {
        if (language.startsWith(QLatin1String("de"))) {
            return {false, locale};
        }
        if (language.startsWith(QLatin1String("en"))) {
            return {true, locale};
        }
    }
    return {false, locale};
}

QString PrintLanguage::text(const char* context, const char* source) const {
    if (english_) {
        const QString translated = englishTranslator().translate(context, source);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(source);
}

QString PrintLanguage::number(double value, int decimals) const {
    return locale_.toString(value, 'f', decimals);
}

} // namespace print
