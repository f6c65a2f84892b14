#include "Werkstatt.h"

#include "BreakPanel.h"
#include "CipherPanel.h"
#include "ClassSet.h"
#include "ClassSetDialog.h"
#include "GrilleCard.h"
#include "GrillePanel.h"
#include "MessageList.h"
#include "PrintDialog.h"
#include "PrintError.h"
#include "PrintFileDialog.h"
#include "SquareSheet.h"
#include "StepPanel.h"
#include "TextReplacement.h"
#include "Ucs4.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

namespace workshop {

Werkstatt::Werkstatt(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("Morvalit Werkstatt"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("morvalit")));
    grille_ = new GrillePanel;
    cipher_ = new CipherPanel(grille_->editor());
    steps_ = new StepPanel(*cipher_);
    break_ = new BreakPanel;
    tabs_ = new QTabWidget;
    tabs_->addTab(cipher_, tr("&Ver- und Entschlüsseln"));
    tabs_->addTab(steps_, tr("Sc&hritt für Schritt"));
    tabs_->addTab(break_, tr("K&nacken"));
    auto* splitter = new QSplitter(this);
    splitter->addWidget(grille_);
    splitter->addWidget(tabs_);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);
    buildMenu();
    connect(cipher_, &CipherPanel::squaresChanged, steps_, &StepPanel::reload);
    connect(break_, &BreakPanel::candidateChosen, this, &Werkstatt::takeCandidate);
    connect(cipher_, &CipherPanel::breakRequested, this, &Werkstatt::carryToBreaking);
}

void Werkstatt::buildMenu() {
    QMenu* file = menuBar()->addMenu(tr("&Datei"));
    print_ = file->addAction(tr("&Drucken …"));
    print_->setShortcut(QKeySequence::Print);
    connect(print_, &QAction::triggered, this, &Werkstatt::print);
    classSet_ = file->addAction(tr("&Klassensatz drucken …"));
    connect(classSet_, &QAction::triggered, this, &Werkstatt::printClassSetChosen);
    QAction* close = file->addAction(tr("&Schließen"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void Werkstatt::print() {
    PrintDialog choice(cipher_->lastRun().has_value(), this);
    if (choice.exec() != QDialog::Accepted) {
        return;
    }
    PrintFileDialog files(tr("Drucken nach"),
                          choice.cardChosen() ? QStringList{tr("PDF (*.pdf)"), tr("SVG (*.svg)")}
                                              : QStringList{tr("PDF (*.pdf)")},
                          this);
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = files.selectedFiles().constFirst();
    if (choice.cardChosen()) {
        printCard(path, choice.cellMillimetres());
    } else {
        printSquares(path);
    }
}

bool Werkstatt::printCard(const QString& path, double cellMillimetres) {
    const cipher::Grille grille = grille_->editor().grille();
    const cipher::Direction direction = grille_->editor().direction();
    return printed(path, [&] {
        const print::GrilleCard card(grille, direction, cellMillimetres, printLanguage());
        if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
            card.writeSvg(path);
        } else {
            card.writePdf(path);
        }
    });
}

bool Werkstatt::printSquares(const QString& path) {
    return printed(path, [&] {
        const std::optional<cipher::Run>& run = cipher_->lastRun();
        if (!run) {
            throw print::PrintError(
                tr("Es gibt noch keine Buchstabenquadrate; erst ver- oder entschlüsseln."));
        }
        print::SquareSheet(run->permutation, run->ciphertext, run->textLength, printLanguage())
            .writePdf(path);
    });
}

void Werkstatt::printClassSetChosen() {
    ClassSetDialog choice(printLanguage(), this);
    if (choice.exec() != QDialog::Accepted) {
        return;
    }
    PrintFileDialog files(tr("Klassensatz drucken nach"), {tr("PDF (*.pdf)")}, this);
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) {
        return;
    }
    printClassSet(files.selectedFiles().constFirst(), choice.settings(), choice.messageFile());
}

bool Werkstatt::printClassSet(const QString& path, const print::ClassSetSettings& settings,
                              const QString& messageFile) {
    return printed(path, [&] {
        const print::PrintLanguage language = printLanguage();
        const print::MessageList messages =
            messageFile.isEmpty() ? print::MessageList::builtIn(settings.language)
                                  : print::MessageList::fromFile(messageFile, language);
        print::ClassSet(print::ClassSetPlan(settings, messages, language), language).writePdf(path);
    });
}

print::PrintLanguage Werkstatt::printLanguage() {
    return print::PrintLanguage::forLocale(QLocale());
}

bool Werkstatt::printed(const QString& path, const std::function<void()>& write) {
    try {
        write();
    } catch (const print::PrintError& error) {
        QMessageBox::warning(this, tr("Drucken"), QString::fromUtf8(error.what()));
        return false;
    }
    statusBar()->showMessage(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void Werkstatt::open(const cipher::Grille& grille, const QString& plaintext) {
    if (cipher_->takePlaintext(plaintext)) {
        grille_->setGrille(grille, cipher::Direction::Clockwise);
    }
    tabs_->setCurrentWidget(cipher_);
}

// The candidate's run: the cells that were broken, decrypted into its text.
void Werkstatt::takeCandidate(const cipher::Grille& grille, cipher::Direction direction,
                              const QString& plaintext, const std::u32string& ciphertext) {
    const cipher::Permutation permutation(grille, direction);
    if (ciphertext.empty() || ciphertext.size() % permutation.squareSize() != 0) {
        return;
    }
    if (cipher_->load(cipher::Run{permutation, ciphertext, toUcs4(plaintext).size(),
                                  cipher::Run::Way::Decrypt},
                      plaintext, fromUcs4(ciphertext))) {
        grille_->setGrille(grille, direction);
    }
    tabs_->setCurrentWidget(cipher_);
}

void Werkstatt::carryToBreaking(const QString& ciphertext) {
    replaceText(break_->ciphertextEdit(), ciphertext);
    tabs_->setCurrentWidget(break_);
    break_->ciphertextEdit()->setFocus();
}

} // namespace workshop
