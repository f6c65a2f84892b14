#pragma once
// Qt's own file dialog for a file to print into or a list to read, made safe: it names listed
// files by their suffix only and never reads their content (a /proc file can block a read for
// good), and a name typed without a suffix gets the suffix of the chosen filter.

#include <QFileDialog>

namespace workshop {

class PrintFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // Saving: nameFilters are of the form "PDF (*.pdf)"; the first is chosen.
    PrintFileDialog(const QString& caption, const QStringList& nameFilters,
                    QWidget* parent = nullptr);

    // Makes any of Qt's own file dialogs name files by their suffix only.
    static void nameFilesBySuffix(QFileDialog& dialog);

    void accept() override;
};

} // namespace workshop
