#include "ModalDriver.h"

#include <QApplication>

namespace workshoptest {

ModalDriver::ModalDriver(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(20);
}

void ModalDriver::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_) {
        return;
    }
    last_ = modal;
    ++handled;
    handle_(modal);
}

} // namespace workshoptest
