#pragma once
// The grille editor: the side, the grille's cells, its key and pattern as editable text with
// the answer to text that is not a grille, the standard and a seeded random grille, the count of
// holes and the turning direction. grilleChanged() follows every change of grille or direction;
// each change is one edit on the panel's undo stack (Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y).

#include "FaultLabel.h"
#include "GrilleEditor.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QUndoStack;

namespace workshop {

class GrilleView;

class GrillePanel : public QWidget {
    Q_OBJECT

public:
    explicit GrillePanel(QWidget* parent = nullptr);
    ~GrillePanel() override;

    const GrilleEditor& editor() const { return editor_; }
    // Replaces the grille and direction as one edit that can be taken back.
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
    QUndoStack* undoStack() const { return undo_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }

signals:
    void grilleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Edit;

    void build();
    void buildUndo();
    void fitPatternHeight();
    void fitViewArea();
    void connectControls();
    // Pushes the change from before to now as one edit; nothing when nothing changed.
    void record(const GrilleEditor::Snapshot& before, int merge);
    void restore(const GrilleEditor::Snapshot& snapshot);
    void toggleCell(int row, int column);
    void keyEdited();
    void patternEdited();
    void sideChosen(int side);
    // Shows the grille in every control but the one being typed in.
    void showGrille(const QWidget* typing);

    GrilleEditor editor_;
    GrilleView* view_;
    QScrollArea* viewArea_;
    QSpinBox* side_;
    QLineEdit* key_;
    QPlainTextEdit* pattern_;
    FaultLabel* keyMessage_;
    FaultLabel* patternMessage_;
    QLabel* count_;
    QLabel* seed_;
    QComboBox* direction_;
    QPushButton* standard_;
    QPushButton* random_;
    QUndoStack* undo_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
};

} // namespace workshop
