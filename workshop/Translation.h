#pragma once
// The workshop's texts in the desktop's language: German as written, English from the built-in
// translation when the desktop asks for English, and Qt's own dialogs (buttons, file dialogs) in
// the same language from Debian's Qt translations.

class QCoreApplication;

namespace workshop {

class Translation {
public:
    // Installs the translations for the system's languages on app, once per process; later calls
    // change nothing. True when the workshop's texts are translated (not German).
    static bool install(QCoreApplication& app);
};

} // namespace workshop
