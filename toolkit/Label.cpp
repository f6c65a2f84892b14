#include "Label.h"

#include <QPainter>

namespace tk {

Label::Label(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Label::SetFont(const Font& font) {
    font.ApplyTo(*this, {QPalette::WindowText});
    update();
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

} // namespace tk
