#pragma once
// An A4 page of 10 device units per millimetre that records the text painted on it.

#include "RecordingEngine.h"

#include <QPaintDevice>

namespace printtest {

class RecordingDevice : public QPaintDevice {
public:
    static constexpr double unitsPerMillimetre = 10.0;

    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<PaintedText>& texts() const { return engine_.texts(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    mutable RecordingEngine engine_;
};

} // namespace printtest
