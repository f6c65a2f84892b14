#pragma once
// While it lives, closes each modal message box from inside its event loop with OK, counting
// them and noting what the last one showed.

#include <QMessageBox>
#include <QString>
#include <QTimer>

namespace support {

class BoxCloser {
public:
    int count = 0;
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

    BoxCloser();

private:
    void CloseBox();

    QTimer poll_;
};

} // namespace support
