#pragma once
// A push button that calls OnClick once per mouse click, and once per Return, keypad Enter or
// Space while it has the focus. It is never a default button: Return elsewhere leaves it alone.

#include "Font.h"

#include <QPushButton>
#include <functional>

namespace tk {

class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    // The colour is the caption's colour.
    void SetFont(const Font& font);

    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tk
