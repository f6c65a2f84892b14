#include "PaintWatch.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

PaintWatch::PaintWatch(std::vector<QWidget*> widgets)
    : widgets_(std::move(widgets)), counts_(widgets_.size(), 0) {
    for (QWidget* widget : widgets_) {
        widget->installEventFilter(this);
    }
}

int PaintWatch::Count(const QWidget* widget) const {
    const auto it = std::find(widgets_.begin(), widgets_.end(), widget);
    return it == widgets_.end() ? 0 : counts_[std::size_t(it - widgets_.begin())];
}

void PaintWatch::WhenAllPainted(std::function<void()> done) {
    done_ = std::move(done);
    if (AllPainted()) {
        Fire();
    }
}

bool PaintWatch::AllPainted() const {
    return std::all_of(counts_.begin(), counts_.end(), [](int count) { return count > 0; });
}

// The filter sees the event before the widget paints; a queued call runs once the paint, the
// rest of the repaint and the flush to the window are done.
void PaintWatch::Fire() {
    if (queued_ || !done_) {
        return;
    }
    queued_ = true;
    QTimer::singleShot(0, this, [this] { done_(); });
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const auto it = std::find(widgets_.begin(), widgets_.end(), watched);
        if (it != widgets_.end()) {
            ++counts_[std::size_t(it - widgets_.begin())];
            if (AllPainted()) {
                Fire();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
