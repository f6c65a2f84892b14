#pragma once
// Process-wide services of the toolkit: the program's title, one-time set-up and the standard
// error box. Handlers run through Dispatch so that no exception ever unwinds through Qt code.

#include <QString>
#include <exception>
#include <utility>

namespace tk {

class Application {
public:
    Application() = delete;

    // The executable's file name without directory and extension.
    static QString Title();
    // Reads the desktop's font configuration on a second thread, so that it overlaps the start
    // of Qt; call first thing in main, before QApplication exists.
    static void PrepareFonts() noexcept;
    // Call once after QApplication exists, before the first window; waits for PrepareFonts().
    static void Initialize();

    template <class F> static void Dispatch(F&& f) noexcept {
        try {
            std::forward<F>(f)();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }

    // Shows the error box (modal) and returns; the program goes on.
    static void HandleException(std::exception_ptr e) noexcept;
    // Shows the error box once the current event is done. While one is waiting, further errors
    // are dropped, so a failing paint shows one box, not one per cell.
    static void HandleExceptionLater(std::exception_ptr e) noexcept;
    // what() with a full stop appended when the last character's code lies above that of '.'.
    static QString MessageText(const std::exception& e);
};

} // namespace tk
