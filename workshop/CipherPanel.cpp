#include "CipherPanel.h"

#include "BlockCipher.h"
#include "BlockLengthError.h"
#include "LetterFolding.h"
#include "LetterSquareView.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace workshop {

namespace {

constexpr int squaresPerRow = 3;

std::u32string toUcs4(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// A pasted or copied ciphertext may end in a line break; it is not part of the text.
QString withoutFinalBreak(QString text) {
    while (text.endsWith(u'\n') || text.endsWith(u'\r')) {
        text.chop(1);
    }
    return text;
}

} // namespace

CipherPanel::CipherPanel(const GrilleEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    build();
    connect(encrypt_, &QPushButton::clicked, this, &CipherPanel::encrypt);
    connect(decrypt_, &QPushButton::clicked, this, &CipherPanel::decrypt);
    connect(copy_, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(withoutFinalBreak(ciphertext_->toPlainText()));
    });
    connect(padding_, &QComboBox::currentIndexChanged, this,
            [this](int index) { paddingCharacter_->setEnabled(index == 1); });
}

void CipherPanel::build() {
    plaintext_ = new QPlainTextEdit(this);
    plaintext_->setTabChangesFocus(true);
    plaintext_->setAccessibleName(tr("Klartext"));
    ciphertext_ = new QPlainTextEdit(this);
    ciphertext_->setTabChangesFocus(true);
    ciphertext_->setAccessibleName(tr("Geheimtext"));
    encrypt_ = new QPushButton(tr("Versch&lüsseln ↓"), this);
    decrypt_ = new QPushButton(tr("En&tschlüsseln ↑"), this);
    copy_ = new QPushButton(tr("Geheimtext &kopieren"), this);
    message_ = new FaultLabel(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(encrypt_);
    buttons->addWidget(decrypt_);
    buttons->addStretch();
    buttons->addWidget(copy_);

    auto* squares = new QWidget;
    squareGrid_ = new QGridLayout(squares);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(squares);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* plainLabel = new QLabel(tr("Kl&artext:"), this);
    plainLabel->setBuddy(plaintext_);
    auto* cipherLabel = new QLabel(tr("&Geheimtext:"), this);
    cipherLabel->setBuddy(ciphertext_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plainLabel);
    layout->addWidget(plaintext_, 1);
    layout->addWidget(buildOptions());
    layout->addLayout(buttons);
    layout->addWidget(message_);
    layout->addWidget(cipherLabel);
    layout->addWidget(ciphertext_, 1);
    layout->addWidget(scroll, 2);
}

QWidget* CipherPanel::buildOptions() {
    auto* options = new QWidget(this);
    letters_ = new QCheckBox(tr("Nur &Buchstaben (Ä als AE, ß als SS)"), options);
    padding_ = new QComboBox(options);
    padding_->addItems({tr("Zufallsbuchstaben"), tr("Füllzeichen:")});
    padding_->setAccessibleName(tr("Auffüllen mit"));
    paddingCharacter_ = new QLineEdit(QStringLiteral("X"), options);
    paddingCharacter_->setMaxLength(1);
    paddingCharacter_->setMaximumWidth(paddingCharacter_->fontMetrics().height() * 3);
    paddingCharacter_->setAccessibleName(tr("Füllzeichen"));
    paddingCharacter_->setEnabled(false);
    auto* fillLabel = new QLabel(tr("Au&ffüllen mit:"), options);
    fillLabel->setBuddy(padding_);
    auto* layout = new QHBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(letters_);
    layout->addStretch();
    layout->addWidget(fillLabel);
    layout->addWidget(padding_);
    layout->addWidget(paddingCharacter_);
    return options;
}

void CipherPanel::showFault(const QString& text) {
    message_->setFault(text);
}

void CipherPanel::encrypt() {
    if (editor_.grille().holeCount() == 0) {
        showFault(tr("Die Schablone hat kein Loch, sie kann nichts schreiben."));
        return;
    }
    cipher::Padding padding = cipher::Padding::random(QRandomGenerator::global()->generate64());
    if (padding_->currentIndex() == 1) {
        const std::u32string fill = toUcs4(paddingCharacter_->text());
        if (fill.size() != 1) {
            showFault(tr("Das Füllzeichen ist genau ein Zeichen."));
            return;
        }
        padding = cipher::Padding::character(fill.front());
    }
    std::u32string text = toUcs4(plaintext_->toPlainText());
    if (letters_->isChecked()) {
        text = cipher::foldToLetters(text);
    }
    const cipher::Permutation permutation(editor_.grille(), editor_.direction());
    const std::u32string ciphertext = cipher::encrypt(permutation, text, padding);
    ciphertext_->setPlainText(fromUcs4(ciphertext));
    message_->clear();
    encrypting_ = true;
    showSquares(permutation, LetterSquare::split(permutation, ciphertext, text.size()));
}

void CipherPanel::decrypt() {
    if (editor_.grille().holeCount() == 0) {
        showFault(tr("Die Schablone hat kein Loch, sie kann nichts lesen."));
        return;
    }
    const std::u32string ciphertext = toUcs4(withoutFinalBreak(ciphertext_->toPlainText()));
    const cipher::Permutation permutation(editor_.grille(), editor_.direction());
    std::u32string plaintext;
    try {
        plaintext = cipher::decrypt(permutation, ciphertext);
    } catch (const cipher::BlockLengthError& error) {
        showFault(tr("Der Geheimtext hat %1 Zeichen; er muss ganze Quadrate zu %2 Zellen füllen.")
                      .arg(ciphertext.size())
                      .arg(error.blockSize()));
        return;
    }
    plaintext_->setPlainText(fromUcs4(plaintext));
    message_->clear();
    encrypting_ = false;
    showSquares(permutation, LetterSquare::split(permutation, ciphertext, plaintext.size()));
}

void CipherPanel::clearSquares() {
    for (LetterSquareView* view : views_) {
        delete view;
    }
    views_.clear();
    squares_.clear();
    filled_.clear();
}

void CipherPanel::showSquares(const cipher::Permutation& permutation,
                              std::vector<LetterSquare> squares) {
    clearSquares();
    permutation_ = permutation;
    squares_ = std::move(squares);
    for (const LetterSquare& square : squares_) {
        auto* view = new LetterSquareView;
        view->setSquare(square);
        view->setAccessibleName(tr("Buchstabenquadrat %1").arg(views_.size() + 1));
        const auto index = static_cast<int>(views_.size());
        squareGrid_->addWidget(view, index / squaresPerRow, index % squaresPerRow);
        views_.push_back(view);
        filled_.push_back(
            static_cast<std::size_t>(std::count_if(square.positions.begin(), square.positions.end(),
                                                   [](int position) { return position >= 0; })));
    }
    emit squaresChanged();
}

} // namespace workshop
