#pragma once
// A paint engine that draws nothing and keeps every text item painted through it: its text,
// colour, the painter's transform and the centre of its box in device units.

#include <QColor>
#include <QPaintEngine>
#include <QPen>
#include <QString>
#include <QTransform>

#include <vector>

namespace printtest {

struct PaintedText {
    QString text;
    QColor colour;
    QTransform transform;
    QPointF centre;
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    const std::vector<PaintedText>& texts() const { return texts_; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override;
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transform_;
    QPen pen_;
    std::vector<PaintedText> texts_;
};

} // namespace printtest
