#include "RadioGroup.h"

#include "AccessibleFactory.h"
#include "Application.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace tk {

namespace {

// Another control may cover the group's top 24 pixels; items start below that.
constexpr int FirstItemTop = 30;
constexpr int ItemLeft = 8;
constexpr int ItemHeight = 24;
constexpr int BottomMargin = 4;
constexpr int CaptionLeft = 8;

} // namespace

// One radio item. Checking goes through the group, so the selected item stays selected when
// clicked again and the arrow keys wrap.
class RadioGroup::Choice : public QRadioButton {
public:
    Choice(const QString& text, int index, RadioGroup* group)
        : QRadioButton(text, group), index_(index), group_(group) {
        setAutoExclusive(false);
        setAutoFillBackground(false);
        connect(this, &QAbstractButton::clicked, group, [group] {
            if (group->changedByUser_) {
                group->changedByUser_ = false;
                if (std::function<void()> handler = group->OnClick) {
                    Application::Dispatch(handler);
                }
            }
        });
    }

    int Index() const { return index_; }

protected:
    void nextCheckState() override {
        if (!isChecked()) {
            group_->Select(index_);
            group_->changedByUser_ = true;
        }
    }

    // A dotted outline in the text colour marks the focused item; the style's own focus frame
    // does not show on a dark background.
    void paintEvent(QPaintEvent* event) override {
        QRadioButton::paintEvent(event);
        if (hasFocus()) {
            QStyleOptionButton option;
            initStyleOption(&option);
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            painter.drawRect(style()
                                 ->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this)
                                 .adjusted(0, 0, -1, -1));
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            group_->Step(this, -1);
            event->accept();
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            group_->Step(this, 1);
            event->accept();
            return;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }

private:
    int index_;
    RadioGroup* group_;
};

RadioGroup::RadioGroup(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    AccessibleFactory::Install();
}

void RadioGroup::SetCaption(const QString& caption) {
    caption_ = caption;
    PlaceItems();
    update();
}

void RadioGroup::SetItems(const QStringList& items) {
    setFocusProxy(nullptr);
    for (Choice* item : items_) {
        delete item;
    }
    items_.clear();
    for (int i = 0; i < int(items.size()); ++i) {
        auto* item = new Choice(items[i], i, this);
        item->setFont(font());
        item->setPalette(palette());
        item->show();
        items_.push_back(item);
    }
    PlaceItems();
    Select(std::min(itemIndex_, int(items_.size()) - 1));
}

void RadioGroup::SetItemIndex(int i) {
    Select(std::clamp(i, -1, int(items_.size()) - 1));
}

void RadioGroup::SetFont(const Font& font) {
    font.ApplyTo(*this, {QPalette::WindowText, QPalette::ButtonText});
}

QWidget* RadioGroup::Item(int i) const {
    return i >= 0 && i < int(items_.size()) ? items_[std::size_t(i)] : nullptr;
}

void RadioGroup::Select(int i) {
    itemIndex_ = i;
    const int tabStop = std::max(i, 0);
    for (Choice* item : items_) {
        item->setChecked(item->Index() == i);
        item->setFocusPolicy(item->Index() == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    setFocusProxy(Item(tabStop));
}

void RadioGroup::Step(const Choice* from, int delta) {
    const int count = int(items_.size());
    const int to = ((from->Index() + delta) % count + count) % count;
    items_[std::size_t(to)]->setFocus(delta < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (to != itemIndex_) {
        Select(to);
        if (std::function<void()> handler = OnClick) {
            Application::Dispatch(handler);
        }
    }
}

int RadioGroup::CaptionHeight() const {
    return QFontMetrics(font()).height();
}

void RadioGroup::PlaceItems() {
    if (items_.empty()) {
        return;
    }
    const int top = std::max(FirstItemTop, CaptionHeight() + 6);
    const int count = int(items_.size());
    const int slot = std::max((height() - top - BottomMargin) / count, 1);
    const int itemHeight = std::min(ItemHeight, slot);
    for (int i = 0; i < count; ++i) {
        items_[std::size_t(i)]->setGeometry(ItemLeft, top + i * slot, width() - ItemLeft - 4,
                                            itemHeight);
    }
}

void RadioGroup::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    const int textWidth = caption_.isEmpty() ? 0 : metrics.horizontalAdvance(caption_);

    QRegion frameArea(rect());
    if (textWidth > 0) {
        frameArea -= QRect(CaptionLeft - 2, 0, textWidth + 4, metrics.height());
    }
    painter.setClipRegion(frameArea);
    const int w = width() - 2;
    const int h = height() - frameTop - 2;
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawRect(1, frameTop + 1, w, h);
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawRect(0, frameTop, w, h);
    painter.setClipping(false);

    if (textWidth > 0) {
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(CaptionLeft, 0, textWidth, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceItems();
}

void RadioGroup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        for (Choice* item : items_) {
            item->setFont(font());
            item->setPalette(palette());
        }
        PlaceItems();
    }
    QWidget::changeEvent(event);
}

} // namespace tk
