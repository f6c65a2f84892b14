#pragma once
// Asks what to print: the grille as a cut-out card, with its cell size in millimetres, or the
// letter squares of the last run. The file is chosen afterwards.

#include <QDialog>

class QDoubleSpinBox;
class QRadioButton;

namespace workshop {

class PrintDialog : public QDialog {
    Q_OBJECT

public:
    // squaresAvailable: whether there are letter squares to print.
    explicit PrintDialog(bool squaresAvailable, QWidget* parent = nullptr);

    bool cardChosen() const;
    double cellMillimetres() const;

    QRadioButton* cardButton() const { return card_; }
    QRadioButton* squaresButton() const { return squares_; }
    QDoubleSpinBox* cellBox() const { return cell_; }

private:
    QRadioButton* card_;
    QRadioButton* squares_;
    QDoubleSpinBox* cell_;
};

} // namespace workshop
