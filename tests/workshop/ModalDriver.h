#pragma once
// While it lives, hands each modal dialog that opens to a function of the test, once, from
// inside the dialog's event loop; the function accepts or rejects it.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace workshoptest {

class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> handle);

    int handled = 0;

private:
    void poll();

    std::function<void(QWidget*)> handle_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

} // namespace workshoptest
