#include "Werkstatt.h"

#include "BreakPanel.h"
#include "CipherPanel.h"
#include "GrillePanel.h"
#include "StepPanel.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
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
    tabs_->addTab(steps_, tr("&Schritt für Schritt"));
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
}

void Werkstatt::buildMenu() {
    QMenu* file = menuBar()->addMenu(tr("&Datei"));
    print_ = file->addAction(tr("&Drucken …"));
    print_->setShortcut(QKeySequence::Print);
    print_->setVisible(false);
    QAction* close = file->addAction(tr("&Schließen"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void Werkstatt::open(const cipher::Grille& grille, const QString& plaintext) {
    grille_->setGrille(grille, cipher::Direction::Clockwise);
    cipher_->plaintextEdit()->setPlainText(plaintext);
    tabs_->setCurrentWidget(cipher_);
}

void Werkstatt::takeCandidate(const cipher::Grille& grille, cipher::Direction direction,
                              const QString& plaintext) {
    grille_->setGrille(grille, direction);
    cipher_->plaintextEdit()->setPlainText(plaintext);
    cipher_->ciphertextEdit()->setPlainText(break_->ciphertextEdit()->toPlainText());
}

} // namespace workshop
