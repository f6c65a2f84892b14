#include "Form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>

#include "AccessibleFactory.h"

namespace tk {

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    AccessibleFactory::Install();
    setAutoFillBackground(true);
    SetColor(clBtnFace);
    SetFont(font_);
}

void Form::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Form::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void Form::SetColor(TColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color));
    setPalette(p);
}

void Form::SetFont(const Font& font) {
    font_ = font;
    font.ApplyTo(*this, {QPalette::WindowText});
}

void Form::SetIcon(const QIcon& icon) {
    setWindowIcon(icon);
}

void Form::SetTabOrder(const std::vector<QWidget*>& order) {
    tabOrder_.assign(order.begin(), order.end());
}

void Form::Show() {
    show();
    for (const QPointer<QWidget>& entry : tabOrder_) {
        if (QWidget* target = TabTarget(entry)) {
            target->setFocus(Qt::OtherFocusReason);
            // The focus-in arrives only once the window is active, then as a window activation.
            if (auto* edit = qobject_cast<QLineEdit*>(target)) {
                edit->selectAll();
            }
            break;
        }
    }
}

QWidget* Form::TabTarget(QWidget* entry) const {
    if (entry == nullptr) {
        return nullptr;
    }
    QWidget* target = entry;
    while (target->focusProxy() != nullptr) {
        target = target->focusProxy();
    }
    if (!(target->focusPolicy() & Qt::TabFocus) || !target->isEnabled() ||
        !target->isVisibleTo(this) || !entry->isVisibleTo(this)) {
        return nullptr;
    }
    return target;
}

bool Form::focusNextPrevChild(bool next) {
    if (tabOrder_.empty()) {
        return QWidget::focusNextPrevChild(next);
    }
    const int count = int(tabOrder_.size());
    const QWidget* focus = QApplication::focusWidget();
    int current = next ? count - 1 : 0;
    for (int i = 0; i < count; ++i) {
        const QWidget* entry = tabOrder_[std::size_t(i)];
        if (entry != nullptr && focus != nullptr &&
            (entry == focus || entry->isAncestorOf(focus))) {
            current = i;
            break;
        }
    }
    for (int step = 1; step <= count; ++step) {
        const int i = ((current + (next ? step : -step)) % count + count) % count;
        if (QWidget* target = TabTarget(tabOrder_[std::size_t(i)])) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void Form::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        if (screenCenter_) {
            QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            if (screen != nullptr) {
                QRect area(QPoint(0, 0), size());
                area.moveCenter(screen->availableGeometry().center());
                move(area.topLeft());
            }
        }
    }
    QWidget::showEvent(event);
}

} // namespace tk
