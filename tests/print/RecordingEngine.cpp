#include "RecordingEngine.h"

namespace printtest {

void RecordingEngine::updateState(const QPaintEngineState& changed) {
    if (changed.state() & QPaintEngine::DirtyTransform) {
        transform_ = changed.transform();
    }
    if (changed.state() & QPaintEngine::DirtyPen) {
        pen_ = changed.pen();
    }
}

void RecordingEngine::drawTextItem(const QPointF& baseline, const QTextItem& item) {
    const QRectF box(baseline.x(), baseline.y() - item.ascent(), item.width(),
                     item.ascent() + item.descent());
    texts_.push_back({item.text(), pen_.color(), transform_, transform_.map(box.center())});
}

} // namespace printtest
