#include "Window.h"

#include <QApplication>
#include <QtTest>

namespace support {

void Activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace support
