#include "Font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tk {

namespace {

// Tahoma from Debian's fonts-wine has the metrics of "MS Sans Serif" at these heights, in both weights.
const char* const StandInFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};


} // namespace

void Font::LoadFaces() {
    for (const char* file : StandInFiles) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

QString Font::FamilyFor(const QString& name, bool /*bold*/) {
    const QStringList families = QFontDatabase::families();
    if (name != QStringLiteral("MS Sans Serif") && families.contains(name)) {
        return name;
    }
    if (families.contains(QStringLiteral("Tahoma"))) {
        return QStringLiteral("Tahoma");
    }
    return QStringLiteral("Sans Serif");
}

QFont Font::ToQFont() const {
    QFont font(FamilyFor(Name, Bold));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Height);
    font.setBold(Bold);
    return font;
}

} // namespace tk
