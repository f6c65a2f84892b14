#pragma once
// A letter square, each character coloured by the grille position that placed it (the colours
// of print/PassColours.h; padding grey), a space as a faint "␣". In a step the grille lies over
// the square: covered cells dark, the cells the position takes numbered in the order it takes
// them.

#include "LetterSquare.h"
#include "SquareTable.h"
#include "StepSequence.h"

#include <optional>

namespace workshop {

class LetterSquareView : public SquareTable {
    Q_OBJECT

public:
    explicit LetterSquareView(QWidget* parent = nullptr);

    void setSquare(const LetterSquare& square);
    // Lays the grille in the given position (0 to 3) over the square; nullopt takes it away.
    void setStep(const std::optional<StepSequence>& steps, int position);
    const LetterSquare& square() const { return square_; }

    int side() const override { return square_.side; }
    // "K, Durchgang 1", "Leerzeichen, Durchgang 2", "X, Füllzeichen", "verdeckt" in a step, and
    // the order a step takes the cell in ("…, Schritt 3").
    QString cellText(int row, int column) const override;
    // One line per row, the characters as they stand.
    QString copyText() const override;

protected:
    void paintCell(QPainter& painter, const QRect& rect, int row, int column) const override;

private:
    QString character(std::size_t cell) const;
    bool covered(std::size_t cell) const;
    // Order (from 1) in which the step's position takes the cell; 0 when it does not.
    int takenOrder(std::size_t cell) const;

    LetterSquare square_;
    std::optional<StepSequence> steps_;
    int position_ = 0;
};

} // namespace workshop
