#pragma once
// Breaking a ciphertext without its grille: the text (read as printed, or as squares printed
// side by side, see PrintedCiphertext), the language and what is known (side, direction, a
// crib, perhaps written backwards), "Knacken" and "Abbrechen", the progress (time, keys tried,
// best text so far, also announced to screen readers) and the candidates. Activating a candidate
// (Enter, a double-click or "Übernehmen") emits candidateChosen with its grille, direction, the
// plaintext as it was encrypted and the cells that were broken; moving through the list does
// nothing. Candidates are dropped when the ciphertext is edited.

#include "BreakProgress.h"
#include "BreakRunner.h"
#include "Grille.h"

#include <QElapsedTimer>
#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace workshop {

class BreakPanel : public QWidget {
    Q_OBJECT

public:
    // Each candidate's item holds under this role its text as HTML, the padding drawn grey.
    static constexpr int kShownTextRole = Qt::UserRole + 1;
    explicit BreakPanel(QWidget* parent = nullptr);

    void start();
    void cancel();
    bool running() const { return runner_.running(); }
    const std::vector<breaker::Candidate>& candidates() const { return candidates_; }

    QPlainTextEdit* ciphertextEdit() const { return ciphertext_; }
    QComboBox* languageBox() const { return language_; }
    QSpinBox* sideBox() const { return side_; }
    QComboBox* directionBox() const { return direction_; }
    QLineEdit* cribEdit() const { return crib_; }
    QCheckBox* sideBySideBox() const { return sideBySide_; }
    QCheckBox* backwardsBox() const { return backwards_; }
    QPushButton* breakButton() const { return break_; }
    QPushButton* cancelButton() const { return cancel_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* statusLabel() const { return status_; }
    QListWidget* candidateList() const { return list_; }
    QPushButton* takeButton() const { return take_; }

signals:
    void candidateChosen(const cipher::Grille& grille, cipher::Direction direction,
                         const QString& plaintext, const std::u32string& ciphertext);
    void finished();

private:
    void build();
    QWidget* buildOptions();
    // The ciphertexts as the text and the side-by-side box ask to read them, and a note on how
    // they were read; false, the reason announced, when the groups are no rows of squares.
    bool readCiphertexts(BreakOrder& order, QString& note);
    void showProgress(const breaker::Progress& progress);
    void showResult(const breaker::BreakResult& result);
    void showFailure(const QString& message);
    void announce(const QString& text);
    // The note on how the ciphertext was read, after a space; empty when it was read as typed.
    QString withNote() const;
    // The language chosen for "automatisch", after a space; empty when one was chosen by hand.
    QString chosenNote() const;
    void choose(int row);
    void dropCandidates();
    void setRunning(bool running);

    BreakRunner runner_;
    QElapsedTimer clock_;
    std::vector<breaker::Candidate> candidates_;
    std::u32string brokenCells_; // the ciphertexts of the last break, one after another
    QString readNote_;
    QString chosenLanguage_; // the name of the language guessed for the last break
    QPlainTextEdit* ciphertext_;
    QComboBox* language_;
    QSpinBox* side_;
    QComboBox* direction_;
    QLineEdit* crib_;
    QCheckBox* sideBySide_;
    QCheckBox* backwards_;
    QPushButton* break_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* status_;
    BreakProgress* shown_; // the bar and the status
    QListWidget* list_;
    QPushButton* take_;
};

} // namespace workshop
