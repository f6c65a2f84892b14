#include "Font.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace tk {

namespace {

// Tahoma from Debian's fonts-wine has the metrics of "MS Sans Serif" at these heights, in both
// weights.
const char* const StandInFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// The family chosen for each face name; the font database is asked once per name.
QHash<QString, QString>& Chosen() {
    static QHash<QString, QString> chosen;
    return chosen;
}

QString Choose(const QString& name) {
    const QStringList families = QFontDatabase::families();
    if (name != QStringLiteral("MS Sans Serif") && families.contains(name)) {
        return name;
    }
    if (families.contains(QStringLiteral("Tahoma"))) {
        return QStringLiteral("Tahoma");
    }
    return QStringLiteral("Sans Serif");
}

} // namespace

void Font::LoadFaces() {
    for (const char* file : StandInFiles) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    Chosen().clear();
}

QString Font::FamilyFor(const QString& name) {
    auto found = Chosen().constFind(name);
    if (found == Chosen().constEnd()) {
        found = Chosen().insert(name, Choose(name));
    }
    return *found;
}

QFont Font::ToQFont() const {
    QFont font(FamilyFor(Name));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Height);
    font.setBold(Bold);
    return font;
}

void Font::ApplyTo(QWidget& widget, std::initializer_list<QPalette::ColorRole> textRoles) const {
    widget.setFont(ToQFont());
    QPalette p = widget.palette();
    for (const QPalette::ColorRole role : textRoles) {
        p.setColor(role, ToQColor(Color));
    }
    widget.setPalette(p);
}

} // namespace tk
