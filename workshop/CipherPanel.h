#pragma once
// Encrypting and decrypting with the editor's grille: the plaintext and the ciphertext, a button
// each way, letters only and the padding as the command line has them, and the letter squares
// of the last run (the first few shown, the rest counted). A text longer than one square fills
// further squares. A long text is worked on a worker thread and written into its field piece by
// piece; meanwhile the fields are read-only and the buttons disabled. A result replaces a field's
// text as one edit, which Ctrl+Z in the field takes back.

#include "BlockCipher.h"
#include "FaultLabel.h"
#include "GrilleEditor.h"
#include "Run.h"
#include "TextField.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace workshop {

class LetterSquareView;

class CipherPanel : public QWidget {
    Q_OBJECT

public:
    // Letter squares shown at most; the step view shows any of them.
    static constexpr std::size_t shownSquares = 12;

    // editor outlives the panel.
    explicit CipherPanel(const GrilleEditor& editor, QWidget* parent = nullptr);

    // The last encryption or decryption; empty before the first.
    const std::optional<cipher::Run>& lastRun() const { return run_; }
    // A run's texts are being worked on or written into the fields.
    bool busy() const { return busy_; }

    TextField* plaintextEdit() const { return plaintext_; }
    TextField* ciphertextEdit() const { return ciphertext_; }
    QPushButton* encryptButton() const { return encrypt_; }
    QPushButton* decryptButton() const { return decrypt_; }
    QPushButton* copyButton() const { return copy_; }
    // "Knacken …": hands the last encryption's ciphertext to breaking.
    QPushButton* breakButton() const { return break_; }
    QCheckBox* lettersBox() const { return letters_; }
    QComboBox* paddingBox() const { return padding_; }
    QLineEdit* paddingCharacter() const { return paddingCharacter_; }
    QLabel* message() const { return message_; }
    // "… und k weitere Quadrate", hidden when every square is shown.
    QLabel* moreSquaresLabel() const { return more_; }
    const std::vector<LetterSquareView*>& squareViews() const { return views_; }

    void encrypt();
    void decrypt();
    // Shows a run made elsewhere (a broken ciphertext) with its two texts. False, and nothing
    // changed, while busy.
    bool load(cipher::Run run, const QString& plaintext, const QString& ciphertext);
    // Replaces the plaintext as one edit, as the main window hands it over. False, and nothing
    // changed, while busy.
    bool takePlaintext(const QString& plaintext);

signals:
    // The squares changed: a new run.
    void squaresChanged();
    // A run's texts are in their fields and the panel takes input again.
    void runFinished();
    void breakRequested(const QString& ciphertext);

private:
    // A run worked out and the text it writes into the other field, or why there is none.
    struct Outcome {
        std::optional<cipher::Run> run;
        QString text;
        QString fault;
    };

    void build();
    QWidget* buildOptions();
    QHBoxLayout* buildButtons();
    // The padding as chosen; nullopt, the fault shown, when it cannot pad this text.
    std::optional<cipher::Padding> chosenPadding();
    // Works out the run, off the event loop when the text is long, then writes its text into
    // target and shows its squares.
    void start(qsizetype length, std::function<Outcome()> work, TextField* target);
    void finish(Outcome outcome, TextField* target);
    void setBusy(bool busy);
    void showSquares();
    void showFault(const QString& text);

    const GrilleEditor& editor_;
    TextField* plaintext_;
    TextField* ciphertext_;
    QPushButton* encrypt_;
    QPushButton* decrypt_;
    QPushButton* copy_;
    QPushButton* break_;
    QCheckBox* letters_;
    QComboBox* padding_;
    QLineEdit* paddingCharacter_;
    FaultLabel* message_;
    QLabel* more_;
    QGridLayout* squareGrid_;
    std::vector<LetterSquareView*> views_;
    std::optional<cipher::Run> run_;
    bool busy_ = false;
};

} // namespace workshop
