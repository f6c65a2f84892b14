#pragma once
// A drawing that cannot be printed as asked, or a file that could not be written; what() is one
// German line fit to show in the window as it is.

#include "Error.h"

namespace print {

class PrintError : public cipher::Error {
public:
    explicit PrintError(const QString& message) : cipher::Error(message.toStdString()) {}
};

} // namespace print
