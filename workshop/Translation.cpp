#include "Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace workshop {

bool Translation::install(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    // German is the language the texts are written in; it needs no translation.
    for (const QString& language : QLocale::system().uiLanguages()) {
        if (language.startsWith(QLatin1String("de"))) {
            delete translator;
            return false;
        }
        if (translator->load(QLocale(language), QStringLiteral("morvalit_werkstatt"),
                             QStringLiteral("_"), QStringLiteral(":/workshop/translations"))) {
            return QCoreApplication::installTranslator(translator);
        }
    }
    delete translator;
    return false;
}

} // namespace workshop
