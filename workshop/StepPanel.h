#pragma once
// The last encryption or decryption step by step: one square in one position at a time, the
// grille over the square and the cells that position writes or reads lit in order. Next and
// Back (buttons, Page Down and Page Up), Play at a chosen speed, and any square chosen by its
// number.

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;

namespace workshop {

class CipherPanel;
class LetterSquareView;

class StepPanel : public QWidget {
    Q_OBJECT

public:
    // cipher outlives the panel.
    explicit StepPanel(const CipherPanel& cipher, QWidget* parent = nullptr);

    // Square * 4 + position; 0 before any run.
    int step() const { return step_; }
    int stepCount() const;
    void showStep(int step);
    // Starts again at the first step of the cipher panel's squares.
    void reload();

    LetterSquareView* view() const { return view_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* playButton() const { return play_; }
    QSlider* speedSlider() const { return speed_; }
    QSpinBox* squareBox() const { return square_; }
    QLabel* statusLabel() const { return status_; }

private:
    void build();
    void togglePlay();
    void stopPlaying();
    QString describe(int square, int position) const;

    const CipherPanel& cipher_;
    LetterSquareView* view_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* play_;
    QSlider* speed_;
    QSpinBox* square_;
    QLabel* status_;
    QTimer* timer_;
    int step_ = 0;
};

} // namespace workshop
