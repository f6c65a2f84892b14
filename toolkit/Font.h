#pragma once
// A control's font as stored: face name, character height in pixels, weight and colour.
// ToQFont() draws "MS Sans Serif" with a stand-in face whose bold strokes read as bold.

#include "Color.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <initializer_list>

class QWidget;

namespace tk {

class Font {
public:
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = 11; // character height in pixels
    bool Bold = false;
    TColor Color = clWindowText;

    QFont ToQFont() const;
    // Gives the widget this font and paints the listed text roles of its palette in Color.
    void ApplyTo(QWidget& widget, std::initializer_list<QPalette::ColorRole> textRoles) const;

    // The face that stands in for "MS Sans Serif" (Debian's fonts-open-sans), and the weight it
    // draws bold text with: at 13 to 16 pixels its plain bold strokes are under two pixels wide.
    static constexpr const char* StandInFamily = "Open Sans";
    static constexpr QFont::Weight StandInBold = QFont::ExtraBold;
};

} // namespace tk
