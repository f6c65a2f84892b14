#include "Font.h"

#include <QStringList>
#include <QWidget>

namespace tk {

// The families go to Qt as a list, so that a missing face falls through to the next one without
// asking the font database for all installed families first.
QFont Font::ToQFont() const {
    const QString standIn = QString::fromLatin1(StandInFamily);
    const bool replaced = Name == QStringLiteral("MS Sans Serif") || Name.isEmpty();
    QFont font;
    font.setFamilies(replaced ? QStringList{standIn} : QStringList{Name, standIn});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Height);
    font.setWeight(!Bold ? QFont::Normal : replaced ? StandInBold : QFont::Bold);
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
