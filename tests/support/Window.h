#pragma once
// Makes a shown window the active one and waits for it, failing the running test if it never
// becomes active.

class QWidget;

namespace support {

void Activate(QWidget& window);

} // namespace support
