#pragma once
// The grille editor: the side, the grille's cells, its key and pattern as editable text with
// the answer to text that is not a grille, the standard and a seeded random grille, the count of
// holes and the turning direction. grilleChanged() follows every change of grille or direction.

#include "GrilleEditor.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace workshop {

class GrilleView;

class GrillePanel : public QWidget {
    Q_OBJECT

public:
    explicit GrillePanel(QWidget* parent = nullptr);

    const GrilleEditor& editor() const { return editor_; }
    void setGrille(const cipher::Grille& grille, cipher::Direction direction);
    // The message in words for text that is not a grille.
    static QString describe(const TextFault& fault);

    GrilleView* view() const { return view_; }
    QSpinBox* sideBox() const { return side_; }
    QLineEdit* keyEdit() const { return key_; }
    QPlainTextEdit* patternEdit() const { return pattern_; }
    QLabel* keyMessage() const { return keyMessage_; }
    QLabel* patternMessage() const { return patternMessage_; }
    QLabel* countLabel() const { return count_; }
    QLabel* seedLabel() const { return seed_; }
    QComboBox* directionBox() const { return direction_; }
    QPushButton* standardButton() const { return standard_; }
    QPushButton* randomButton() const { return random_; }

signals:
    void grilleChanged();

private:
    void build();
    void connectControls();
    void toggleCell(int row, int column);
    void keyEdited();
    void patternEdited();
    void sideChosen(int side);
    // Shows the grille in every control but the one being typed in.
    void showGrille(const QWidget* typing);

    GrilleEditor editor_;
    GrilleView* view_;
    QSpinBox* side_;
    QLineEdit* key_;
    QPlainTextEdit* pattern_;
    QLabel* keyMessage_;
    QLabel* patternMessage_;
    QLabel* count_;
    QLabel* seed_;
    QComboBox* direction_;
    QPushButton* standard_;
    QPushButton* random_;
};

} // namespace workshop
