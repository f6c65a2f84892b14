#pragma once
// The workshop's texts in the desktop's language: German as written, English from the built-in
// translation when the desktop asks for English.

class QCoreApplication;

namespace workshop {

class Translation {
public:
    // Installs the translation for the system's languages on app; false when none applies.
    static bool install(QCoreApplication& app);
};

} // namespace workshop
