#include "RecordingDevice.h"

namespace printtest {

int RecordingDevice::metric(PaintDeviceMetric metric) const {
    constexpr int dotsPerInch = 254;
    switch (metric) {
    case PdmWidth:
        return 2100;
    case PdmHeight:
        return 2970;
    case PdmWidthMM:
        return 210;
    case PdmHeightMM:
        return 297;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace printtest
