#pragma once
// "Klassensatz drucken …": the choices of a class set (count, side, direction, kind, messages,
// letters only, seed, paper) and a preview of its first page, redrawn on every change. The file
// is chosen afterwards.

#include "ClassSetSettings.h"
#include "PrintLanguage.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace workshop {

class ClassSetDialog : public QDialog {
    Q_OBJECT

public:
    // language: of the printed pages and the preview.
    explicit ClassSetDialog(const print::PrintLanguage& language, QWidget* parent = nullptr);

    print::ClassSetSettings settings() const;
    // The teacher's list of messages, or empty for the built-in sentences.
    QString messageFile() const;

    QSpinBox* countBox() const { return count_; }
    QSpinBox* sideBox() const { return side_; }
    QComboBox* directionBox() const { return direction_; }
    QComboBox* kindBox() const { return kind_; }
    QComboBox* languageBox() const { return language_; }
    QCheckBox* ownListBox() const { return ownList_; }
    QLineEdit* listEdit() const { return listPath_; }
    QCheckBox* lettersOnlyBox() const { return lettersOnly_; }
    QSpinBox* seedBox() const { return seed_; }
    QComboBox* paperBox() const { return paper_; }
    // The first page drawn small, or why the set cannot be made.
    QLabel* preview() const { return preview_; }

private:
    void buildChoices();
    QWidget* buildListRow();
    void chooseList();
    void updatePreview();

    print::PrintLanguage printLanguage_;
    QSpinBox* count_ = nullptr;
    QSpinBox* side_ = nullptr;
    QComboBox* direction_ = nullptr;
    QComboBox* kind_ = nullptr;
    QComboBox* language_ = nullptr;
    QCheckBox* ownList_ = nullptr;
    QLineEdit* listPath_ = nullptr;
    QCheckBox* lettersOnly_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QComboBox* paper_ = nullptr;
    QLabel* preview_ = nullptr;
};

} // namespace workshop
