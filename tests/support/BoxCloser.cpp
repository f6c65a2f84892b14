#include "BoxCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

namespace support {

BoxCloser::BoxCloser() {
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { CloseBox(); });
    poll_.start(10);
}

void BoxCloser::CloseBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        return;
    }
    ++count;
    objectName = box->objectName();
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        box->reject();
    }
}

} // namespace support
