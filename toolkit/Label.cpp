#include "Label.h"

#include "AccessibleFactory.h"

#include <QPainter>

namespace tk {

Label::Label(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    AccessibleFactory::Install();
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    NameFocusControl();
    update();
}

void Label::SetFocusControl(QWidget* control) {
    focusControl_ = control;
    NameFocusControl();
}

void Label::NameFocusControl() {
    if (focusControl_ != nullptr) {
        focusControl_->setAccessibleName(caption_);
    }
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
