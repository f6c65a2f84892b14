#include "Application.h"

#include "Font.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace tk {

namespace {

bool laterPending = false;

std::jthread& FontPreparation() {
    static std::jthread preparation;
    return preparation;
}

QString TextOf(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& error) {
        return Application::MessageText(error);
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler.");
    }
}

} // namespace

QString Application::Title() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

// Qt draws no text before fontconfig has parsed its configuration and read its caches; that
// takes about as long as the start of Qt itself, and fontconfig's set-up is thread-safe.
void Application::PrepareFonts() noexcept {
    try {
        if (!FontPreparation().joinable()) {
            FontPreparation() = std::jthread([] { FcInit(); });
        }
    } catch (...) {
        // Without a thread, fontconfig is set up when Qt first needs it.
    }
}

// Controls are made with the application's font before they get their own; making that the
// stored default font spares Qt loading the desktop's font for them first.
void Application::Initialize() {
    if (FontPreparation().joinable()) {
        FontPreparation().join();
    }
    QApplication::setFont(Font().ToQFont());
}

QString Application::MessageText(const std::exception& e) {
    QString text = QString::fromUtf8(e.what());
    if (!text.isEmpty() && text.back().unicode() > u'.') {
        text += u'.';
    }
    return text;
}

void Application::HandleException(std::exception_ptr e) noexcept {
    try {
        QWidget* owner = QApplication::activeModalWidget();
        if (owner == nullptr) {
            owner = QApplication::activeWindow();
        }
        QMessageBox box(QMessageBox::Critical, Title(), TextOf(e), QMessageBox::Ok, owner);
        box.setObjectName(QStringLiteral("ErrorBox"));
        box.exec();
    } catch (...) {
        // Nothing is left to report with; the program carries on.
    }
}

void Application::HandleExceptionLater(std::exception_ptr e) noexcept {
    if (laterPending || QCoreApplication::instance() == nullptr) {
        return;
    }
    try {
        laterPending = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [e] {
                laterPending = false;
                HandleException(e);
            },
            Qt::QueuedConnection);
    } catch (...) {
        laterPending = false;
    }
}

} // namespace tk
