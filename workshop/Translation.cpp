#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace workshop {

namespace {

// Qt's own texts for the language, where Debian's Qt translations are installed.
void installQtTexts(QCoreApplication& app, const QLocale& language) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
    }
}

bool installOnce(QCoreApplication& app) {
    for (const QString& language : QLocale::system().uiLanguages()) {
        // German is the language the texts are written in; only Qt's own need a translation.
        if (language.startsWith(QLatin1String("de"))) {
            installQtTexts(app, QLocale(language));
            return false;
        }
        auto* translator = new QTranslator(&app);
        if (translator->load(QLocale(language), QStringLiteral("morvalit_werkstatt"),
                             QStringLiteral("_"), QStringLiteral(":/workshop/translations")) &&
            QCoreApplication::installTranslator(translator)) {
            installQtTexts(app, QLocale(language));
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace

bool Translation::install(QCoreApplication& app) {
    static const bool translated = installOnce(app);
    return translated;
}

} // namespace workshop
