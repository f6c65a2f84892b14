#pragma once
// Gives the toolkit's own controls their interfaces for assistive tools: the form as a window,
// the draw grid as a table, the label as static text, the radio group as a named group with
// radio items.

namespace tk {

class AccessibleFactory {
public:
    AccessibleFactory() = delete;

    // Once per process; later calls do nothing. Needs the QApplication.
    static void Install();
};

} // namespace tk
