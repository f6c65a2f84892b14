#pragma once
// Encrypting and decrypting with the editor's grille: the plaintext and the ciphertext, a button
// each way, letters only and the padding as the command line has them, and the letter squares
// the last run wrote or read. A text longer than one square fills further squares.

#include "FaultLabel.h"
#include "GrilleEditor.h"
#include "LetterSquare.h"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace workshop {

class LetterSquareView;

class CipherPanel : public QWidget {
    Q_OBJECT

public:
    // editor outlives the panel.
    explicit CipherPanel(const GrilleEditor& editor, QWidget* parent = nullptr);

    // True when the last run encrypted, false when it decrypted.
    bool encrypting() const { return encrypting_; }
    // The characters of text in the last run's squares, one count per square.
    const std::vector<std::size_t>& filled() const { return filled_; }
    const std::vector<LetterSquare>& squares() const { return squares_; }
    // The grille and direction of the last run; empty before the first.
    const std::optional<cipher::Permutation>& permutation() const { return permutation_; }

    QPlainTextEdit* plaintextEdit() const { return plaintext_; }
    QPlainTextEdit* ciphertextEdit() const { return ciphertext_; }
    QPushButton* encryptButton() const { return encrypt_; }
    QPushButton* decryptButton() const { return decrypt_; }
    QPushButton* copyButton() const { return copy_; }
    QCheckBox* lettersBox() const { return letters_; }
    QComboBox* paddingBox() const { return padding_; }
    QLineEdit* paddingCharacter() const { return paddingCharacter_; }
    QLabel* message() const { return message_; }
    const std::vector<LetterSquareView*>& squareViews() const { return views_; }

    void encrypt();
    void decrypt();

signals:
    // The squares changed: a new run, or the grille they were made with changed.
    void squaresChanged();

private:
    void build();
    QWidget* buildOptions();
    void showSquares(const cipher::Permutation& permutation, std::vector<LetterSquare> squares);
    void clearSquares();
    void showFault(const QString& text);

    const GrilleEditor& editor_;
    QPlainTextEdit* plaintext_;
    QPlainTextEdit* ciphertext_;
    QPushButton* encrypt_;
    QPushButton* decrypt_;
    QPushButton* copy_;
    QCheckBox* letters_;
    QComboBox* padding_;
    QLineEdit* paddingCharacter_;
    FaultLabel* message_;
    QGridLayout* squareGrid_;
    std::vector<LetterSquareView*> views_;
    std::vector<LetterSquare> squares_;
    std::vector<std::size_t> filled_;
    std::optional<cipher::Permutation> permutation_;
    bool encrypting_ = true;
};

} // namespace workshop
