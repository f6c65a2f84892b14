#include "PrintFileDialog.h"

#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace workshop {

namespace {

// Icons and type names from the name alone. Qt's own provider guesses a file's type from its
// first bytes when the name does not tell, and a read of /proc/kmsg never returns.
class SuffixIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::icon(info.isDir() ? Folder : File);
        }
        return QIcon::fromTheme(mimeType(info).iconName(), QFileIconProvider::icon(File));
    }
    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::type(info);
        }
        const QMimeType mime = mimeType(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    static QMimeType mimeType(const QFileInfo& info) {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

// "svg" from "SVG (*.svg)".
QString suffixOf(const QString& nameFilter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    return pattern.match(nameFilter).captured(1);
}

} // namespace

PrintFileDialog::PrintFileDialog(const QString& caption, const QStringList& nameFilters,
                                 QWidget* parent)
    : QFileDialog(parent, caption) {
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilters(nameFilters);
    setDefaultSuffix(suffixOf(nameFilters.value(0)));
    nameFilesBySuffix(*this);
    connect(this, &QFileDialog::filterSelected, this,
            [this](const QString& filter) { setDefaultSuffix(suffixOf(filter)); });
}

void PrintFileDialog::nameFilesBySuffix(QFileDialog& dialog) {
    // Shared by every dialog and kept to the end of the process, past the dialogs' file models
    // and the application's icons.
    static SuffixIconProvider* const provider = new SuffixIconProvider;
    dialog.setIconProvider(provider);
}

void PrintFileDialog::accept() {
    setDefaultSuffix(suffixOf(selectedNameFilter()));
    QFileDialog::accept();
}

} // namespace workshop
