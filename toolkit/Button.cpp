#include "Button.h"

#include "Application.h"

#include <QKeyEvent>
#include <QPainter>

namespace tk {

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A copy, so that a handler may replace OnClick or delete the button.
        if (std::function<void()> handler = OnClick) {
            Application::Dispatch(handler);
        }
    });
}

void Button::SetCaption(const QString& caption) {
    setText(caption);
}

void Button::SetFont(const Font& font) {
    font.ApplyTo(*this, {QPalette::ButtonText});
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The focused button shows a dotted outline inside its face.
void Button::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

} // namespace tk
