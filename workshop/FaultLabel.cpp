#include "FaultLabel.h"

#include <QAccessible>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace workshop {

FaultLabel::FaultLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    followPalette();
}

void FaultLabel::setFault(const QString& text) {
    setText(text);
    if (text.isEmpty()) {
        return;
    }
    // A screen reader speaks the changed name; Alert is for those that know alerts.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Of a dark and a light red, the one farther in luminance from the background: at least 4.5 : 1
// against the light and dark backgrounds of the common themes.
QColor FaultLabel::faultColour(const QColor& background) {
    const QColor dark(0xb0, 0x00, 0x00);
    const QColor light(0xff, 0x9a, 0x9a);
    return contrast(dark, background) >= contrast(light, background) ? dark : light;
}

double FaultLabel::contrast(const QColor& one, const QColor& other) {
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

void FaultLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !following_) {
        followPalette();
    }
}

void FaultLabel::followPalette() {
    following_ = true;
    QPalette shades = palette();
    shades.setColor(QPalette::WindowText, faultColour(shades.color(QPalette::Window)));
    setPalette(shades);
    following_ = false;
}

} // namespace workshop
