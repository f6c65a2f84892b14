#pragma once
// While it lives, hands each modal dialog that opens to a function of the test from inside the
// dialog's event loop; the function accepts or rejects it. A dialog still open a second later is
// handed over again; handled counts the dialogs.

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
    static constexpr int kPollsBeforeRetry = 50;
    QPointer<QWidget> last_;
    int pollsSinceAnswer_ = 0;
    bool handling_ = false;
    QTimer timer_;
};

} // namespace workshoptest
