#include "ModalDriver.h"

#include <QApplication>

namespace workshoptest {

ModalDriver::ModalDriver(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(20);
}

void ModalDriver::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || handling_) {
        return;
    }
    if (modal == last_) {
        // Still open a while after it was answered, as a file dialog whose folder was still
        // being read on a busy machine: answered again.
        if (++pollsSinceAnswer_ < kPollsBeforeRetry) {
            return;
        }
    } else {
        last_ = modal;
        ++handled;
    }
    pollsSinceAnswer_ = 0;
    handling_ = true;
    handle_(modal);
    handling_ = false;
}

} // namespace workshoptest
