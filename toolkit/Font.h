#pragma once
// A control's font as stored: face name, character height in pixels, weight and colour.
// ToQFont() maps the face to the closest one installed on this machine.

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

    // Registers the faces that stand in for "MS Sans Serif"; call once after QApplication exists.
    static void LoadFaces();
    // The family ToQFont() uses for a face name.
    static QString FamilyFor(const QString& name);
};

} // namespace tk
