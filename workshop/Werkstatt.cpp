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
#include "Translation.h"
#include "Ucs4.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace workshop {

namespace {

constexpr std::array<int, 7> zoomSteps = {100, 125, 150, 175, 200, 250, 300};

QSettings zoomSettings() {
    return QSettings(QStringLiteral("Morvalit"), QStringLiteral("Werkstatt"));
}

// The index of the step nearest to percent.
std::size_t zoomStep(int percent) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < zoomSteps.size(); ++i) {
        if (std::abs(zoomSteps[i] - percent) < std::abs(zoomSteps[nearest] - percent)) {
            nearest = i;
        }
    }
    return nearest;
}

} // namespace

Werkstatt::Werkstatt(QWidget* parent) : QMainWindow(parent) {
    Translation::install(*QCoreApplication::instance());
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
    // Zoomed beyond what the screen holds, the window stays on it and its contents scroll.
    auto* area = new QScrollArea(this);
    area->setWidget(splitter);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    setCentralWidget(area);
    buildMenu();
    buildViewMenu();
    zoom_ = zoomSteps[zoomStep(zoomSettings().value(QStringLiteral("zoom"), 100).toInt())];
    applyZoom();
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

void Werkstatt::buildViewMenu() {
    // No letter is left to underline that no control of the window already answers to.
    QMenu* view = menuBar()->addMenu(tr("Ansicht"));
    zoomIn_ = view->addAction(tr("&Größer"));
    // Ctrl+= too: on many keyboards "+" needs Shift.
    zoomIn_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, this, [this] { zoomBy(1); });
    zoomOut_ = view->addAction(tr("&Kleiner"));
    zoomOut_->setShortcuts(QKeySequence::ZoomOut);
    connect(zoomOut_, &QAction::triggered, this, [this] { zoomBy(-1); });
    zoomReset_ = view->addAction(tr("&Normale Größe"));
    zoomReset_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(zoomReset_, &QAction::triggered, this, [this] { setZoom(100); });
}

void Werkstatt::zoomBy(int steps) {
    const auto step = static_cast<int>(zoomStep(zoom_)) + steps;
    setZoom(zoomSteps[static_cast<std::size_t>(
        std::clamp(step, 0, static_cast<int>(zoomSteps.size()) - 1))]);
}

void Werkstatt::setZoom(int percent) {
    const int chosen = zoomSteps[zoomStep(percent)];
    if (chosen != zoom_) {
        zoom_ = chosen;
        applyZoom();
    }
    QSettings settings = zoomSettings();
    settings.setValue(QStringLiteral("zoom"), zoom_);
}

// The panels' font, and with it every text, cell and square they size by it; not the menus.
void Werkstatt::applyZoom() {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * zoom_ / 100.0);
    } else {
        font.setPixelSize(font.pixelSize() * zoom_ / 100);
    }
    centralWidget()->setFont(font);
    fitScreen();
    zoomIn_->setEnabled(zoom_ < zoomSteps.back());
    zoomOut_->setEnabled(zoom_ > zoomSteps.front());
}

// As large as the panels would like, as far as the screen holds it with the window's frame.
void Werkstatt::fitScreen() {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return;
    }
    const QSize panels = static_cast<QScrollArea*>(centralWidget())->widget()->sizeHint();
    const QSize wanted(panels.width(), panels.height() + menuBar()->sizeHint().height() +
                                           statusBar()->sizeHint().height());
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(wanted.boundedTo(shown->availableGeometry().size() - frame));
}

bool Werkstatt::somethingToLose() const {
    const auto typed = [](const QPlainTextEdit* edit) { return !edit->document()->isEmpty(); };
    return typed(cipher_->plaintextEdit()) || typed(cipher_->ciphertextEdit()) ||
           typed(break_->ciphertextEdit()) || break_->running();
}

void Werkstatt::closeEvent(QCloseEvent* event) {
    if (somethingToLose() &&
        QMessageBox::question(this, tr("Werkstatt schließen"),
                              tr("Die Werkstatt schließen? Die Texte gehen verloren, und ein "
                                 "laufendes Knacken wird abgebrochen."),
                              QMessageBox::Close | QMessageBox::Cancel,
                              QMessageBox::Cancel) != QMessageBox::Close) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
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
