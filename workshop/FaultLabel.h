#pragma once
// A line that tells why input was refused: red in a shade that stands out against the window's
// own background in light and dark themes alike, and announced to assistive tools when shown.

#include <QLabel>

namespace workshop {

class FaultLabel : public QLabel {
    Q_OBJECT

public:
    explicit FaultLabel(QWidget* parent = nullptr);

    // Shows text and announces it; an empty text clears the line silently.
    void setFault(const QString& text);
    // The colour faults are drawn in against this background.
    static QColor faultColour(const QColor& background);
    // The contrast ratio of two colours, from 1 (equal luminance) to 21 (black on white).
    static double contrast(const QColor& one, const QColor& other);

protected:
    void changeEvent(QEvent* event) override;

private:
    void followPalette();

    bool following_ = false;
};

} // namespace workshop
