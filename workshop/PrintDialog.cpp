#include "PrintDialog.h"

#include "GrilleCard.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace workshop {

PrintDialog::PrintDialog(bool squaresAvailable, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Drucken"));
    card_ = new QRadioButton(tr("Die &Schablone als Karte zum Ausschneiden (PDF oder SVG)"), this);
    squares_ = new QRadioButton(tr("Die &Buchstabenquadrate (PDF)"), this);
    squares_->setEnabled(squaresAvailable);
    card_->setChecked(true);
    cell_ = new QDoubleSpinBox(this);
    cell_->setRange(2.0, 40.0);
    cell_->setDecimals(1);
    cell_->setSingleStep(0.5);
    cell_->setSuffix(tr(" mm"));
    cell_->setValue(print::GrilleCard::defaultCellMillimetres);
    cell_->setAccessibleName(tr("Zellengröße"));
    connect(card_, &QRadioButton::toggled, cell_, &QWidget::setEnabled);

    auto* size = new QFormLayout;
    size->addRow(tr("&Zellengröße:"), cell_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Qt's own texts are not translated into German here.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Drucken …"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(card_);
    layout->addLayout(size);
    layout->addWidget(squares_);
    layout->addWidget(buttons);
}

bool PrintDialog::cardChosen() const {
    return card_->isChecked();
}

double PrintDialog::cellMillimetres() const {
    return cell_->value();
}

} // namespace workshop
