#include "CipherPanel.h"

#include "BlockCipher.h"
#include "LetterFolding.h"
#include "LetterSquare.h"
#include "LetterSquareView.h"
#include "TextReplacement.h"
#include "TypedCiphertext.h"
#include "Ucs4.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace workshop {

namespace {

// Two squares of side 8 side by side at 1x; zoomed, they keep their size and scroll.
constexpr int squaresPerRow = 2;
// Texts up to this many characters are worked on at once, longer ones on a worker thread.
constexpr qsizetype longText = 1 << 16;

} // namespace

CipherPanel::CipherPanel(const GrilleEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    build();
    connect(encrypt_, &QPushButton::clicked, this, &CipherPanel::encrypt);
    connect(decrypt_, &QPushButton::clicked, this, &CipherPanel::decrypt);
    connect(copy_, &QPushButton::clicked, this, [this] {
        const std::u32string text = toUcs4(ciphertext_->text());
        const auto squareSize = static_cast<std::size_t>(editor_.grille().side()) *
                                static_cast<std::size_t>(editor_.grille().side());
        QApplication::clipboard()->setText(fromUcs4(cipher::typedCiphertext(text, squareSize)));
    });
    connect(break_, &QPushButton::clicked, this, [this] {
        if (run_ && run_->way == cipher::Run::Way::Encrypt) {
            emit breakRequested(fromUcs4(run_->ciphertext));
        }
    });
    connect(padding_, &QComboBox::currentIndexChanged, this,
            [this](int index) { paddingCharacter_->setEnabled(index == 1); });
}

void CipherPanel::build() {
    plaintext_ = new TextField(this);
    plaintext_->setTabChangesFocus(true);
    plaintext_->setAccessibleName(tr("Klartext"));
    ciphertext_ = new TextField(this);
    ciphertext_->setTabChangesFocus(true);
    ciphertext_->setAccessibleName(tr("Geheimtext"));
    // A ciphertext has no words to keep whole, and a long line without spaces is laid out in
    // linear time only when it may break anywhere.
    ciphertext_->setWordWrapMode(QTextOption::WrapAnywhere);
    message_ = new FaultLabel(this);

    auto* squares = new QWidget;
    squareGrid_ = new QGridLayout(squares);
    more_ = new QLabel(squares);
    more_->hide();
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
    layout->addLayout(buildButtons());
    layout->addWidget(message_);
    layout->addWidget(cipherLabel);
    layout->addWidget(ciphertext_, 1);
    layout->addWidget(scroll, 2);
}

QHBoxLayout* CipherPanel::buildButtons() {
    encrypt_ = new QPushButton(tr("Versch&lüsseln ↓"), this);
    decrypt_ = new QPushButton(tr("En&tschlüsseln ↑"), this);
    copy_ = new QPushButton(tr("Geheimtext &kopieren"), this);
    break_ = new QPushButton(tr("Knacken …"), this);
    break_->setToolTip(tr("Den Geheimtext der letzten Verschlüsselung zum Knacken bringen."));
    break_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(encrypt_);
    buttons->addWidget(decrypt_);
    buttons->addStretch();
    buttons->addWidget(copy_);
    buttons->addWidget(break_);
    return buttons;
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

std::optional<cipher::Padding> CipherPanel::chosenPadding() {
    if (padding_->currentIndex() != 1) {
        return cipher::Padding::random(QRandomGenerator::global()->generate64());
    }
    const std::u32string fill = toUcs4(paddingCharacter_->text());
    if (fill.size() != 1) {
        showFault(tr("Das Füllzeichen ist genau ein Zeichen."));
        return std::nullopt;
    }
    if (letters_->isChecked() && !cipher::isFoldedLetter(fill.front())) {
        showFault(tr("Ein Text nur aus Buchstaben wird nur mit einem der Buchstaben A bis Z "
                     "aufgefüllt, nicht mit „%1“.")
                      .arg(paddingCharacter_->text()));
        return std::nullopt;
    }
    return cipher::Padding::character(fill.front());
}

void CipherPanel::encrypt() {
    if (busy_) {
        return;
    }
    if (editor_.grille().holeCount() == 0) {
        showFault(tr("Die Schablone hat kein Loch, sie kann nichts schreiben."));
        return;
    }
    const std::optional<cipher::Padding> padding = chosenPadding();
    if (!padding) {
        return;
    }
    const QString typed = plaintext_->text();
    if (typed.isEmpty()) {
        showFault(tr("Der Klartext ist leer; es gibt nichts zu verschlüsseln."));
        return;
    }
    const cipher::Permutation permutation(editor_.grille(), editor_.direction());
    start(
        typed.size(),
        [permutation, typed, letters = letters_->isChecked(), padding = *padding] {
            Outcome outcome;
            const std::u32string text =
                letters ? cipher::foldToLetters(toUcs4(typed)) : toUcs4(typed);
            if (text.empty()) {
                outcome.fault = tr("Der Klartext hat keinen Buchstaben; nur Buchstaben bleibt "
                                   "nichts zu verschlüsseln.");
                return outcome;
            }
            cipher::Run run{permutation, cipher::encrypt(permutation, text, padding), text.size(),
                            cipher::Run::Way::Encrypt};
            outcome.text = fromUcs4(run.ciphertext);
            outcome.run = std::move(run);
            return outcome;
        },
        ciphertext_);
}

void CipherPanel::decrypt() {
    if (busy_) {
        return;
    }
    if (editor_.grille().holeCount() == 0) {
        showFault(tr("Die Schablone hat kein Loch, sie kann nichts lesen."));
        return;
    }
    const QString typed = ciphertext_->text();
    const cipher::Permutation permutation(editor_.grille(), editor_.direction());
    start(
        typed.size(),
        [permutation, typed] {
            Outcome outcome;
            const std::u32string text = toUcs4(typed);
            std::u32string ciphertext(cipher::typedCiphertext(text, permutation.squareSize()));
            if (ciphertext.empty()) {
                outcome.fault = tr("Der Geheimtext ist leer; es gibt nichts zu entschlüsseln.");
                return outcome;
            }
            if (ciphertext.size() % permutation.squareSize() != 0) {
                outcome.fault =
                    tr("Der Geheimtext hat %1 Zeichen; er muss ganze Quadrate zu %2 Zellen füllen.")
                        .arg(ciphertext.size())
                        .arg(permutation.squareSize());
                return outcome;
            }
            const std::u32string plaintext = cipher::decrypt(permutation, ciphertext);
            outcome.text = fromUcs4(plaintext);
            outcome.run = cipher::Run{permutation, std::move(ciphertext), plaintext.size(),
                                      cipher::Run::Way::Decrypt};
            return outcome;
        },
        plaintext_);
}

void CipherPanel::start(qsizetype length, std::function<Outcome()> work, TextField* target) {
    message_->clear();
    if (length <= longText) {
        finish(work(), target);
        return;
    }
    setBusy(true);
    auto* watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher, target] {
        watcher->deleteLater();
        finish(watcher->future().takeResult(), target);
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

void CipherPanel::finish(Outcome outcome, TextField* target) {
    if (!outcome.run) {
        setBusy(false);
        showFault(outcome.fault);
        emit runFinished();
        return;
    }
    setBusy(true);
    if (target == plaintext_) {
        plaintext_->setWordWrapMode(outcome.text.size() > longText
                                        ? QTextOption::WrapAnywhere
                                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    replaceTextInPieces(target, outcome.text, [this, run = std::move(*outcome.run)]() mutable {
        run_ = std::move(run);
        showSquares();
        setBusy(false);
        emit runFinished();
    });
}

bool CipherPanel::takePlaintext(const QString& plaintext) {
    if (busy_) {
        showFault(tr("Erst muss die laufende Ver- oder Entschlüsselung fertig sein."));
        return false;
    }
    replaceText(plaintext_, plaintext);
    return true;
}

bool CipherPanel::load(cipher::Run run, const QString& plaintext, const QString& ciphertext) {
    if (busy_) {
        showFault(tr("Erst muss die laufende Ver- oder Entschlüsselung fertig sein."));
        return false;
    }
    message_->clear();
    replaceText(plaintext_, plaintext);
    replaceText(ciphertext_, ciphertext);
    run_ = std::move(run);
    showSquares();
    return true;
}

void CipherPanel::setBusy(bool busy) {
    busy_ = busy;
    plaintext_->setReadOnly(busy);
    ciphertext_->setReadOnly(busy);
    encrypt_->setEnabled(!busy);
    decrypt_->setEnabled(!busy);
    copy_->setEnabled(!busy);
    break_->setEnabled(!busy && run_ && run_->way == cipher::Run::Way::Encrypt);
}

void CipherPanel::showSquares() {
    for (LetterSquareView* view : views_) {
        delete view;
    }
    views_.clear();
    const std::size_t count = run_->squareCount();
    for (std::size_t i = 0; i < std::min(count, shownSquares); ++i) {
        auto* view = new LetterSquareView;
        view->setScrolled(true);
        view->setSquare(LetterSquare::of(*run_, i));
        view->setAccessibleName(tr("Buchstabenquadrat %1").arg(i + 1));
        const auto index = static_cast<int>(i);
        squareGrid_->addWidget(view, index / squaresPerRow, index % squaresPerRow);
        views_.push_back(view);
    }
    const auto hidden = static_cast<int>(count - views_.size());
    more_->setVisible(hidden > 0);
    if (hidden > 0) {
        more_->setText(hidden == 1 ? tr("… und 1 weiteres Quadrat (im Schritt für Schritt)")
                                   : tr("… und %n weitere Quadrate (im Schritt für Schritt)",
                                        nullptr, hidden));
        const auto rows = static_cast<int>((views_.size() + squaresPerRow - 1) / squaresPerRow);
        squareGrid_->addWidget(more_, rows, 0, 1, squaresPerRow);
    }
    break_->setEnabled(!busy_ && run_->way == cipher::Run::Way::Encrypt);
    emit squaresChanged();
}

} // namespace workshop
