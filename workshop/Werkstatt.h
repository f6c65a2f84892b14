#pragma once
// The workshop window: the grille editor beside three tabs, encrypting and decrypting, the last
// run step by step, and breaking. Resizable, laid out by Qt's layouts; uses cipher/ and breaker/.
// The first one made installs the workshop's translation for the desktop's language. Its zoom
// (Ctrl+Plus, Ctrl+Minus, Ctrl+0) enlarges the grille, squares and texts for a projector and is
// remembered for the next workshop; closing with texts typed or a break running asks first.

#include "ClassSetSettings.h"
#include "Direction.h"
#include "Grille.h"
#include "PrintLanguage.h"

#include <QMainWindow>

#include <functional>
#include <string>

class QAction;
class QCloseEvent;
class QTabWidget;

namespace workshop {

class BreakPanel;
class CipherPanel;
class GrillePanel;
class StepPanel;

class Werkstatt : public QMainWindow {
    Q_OBJECT

public:
    explicit Werkstatt(QWidget* parent = nullptr);

    // Loads a grille and a plaintext, as the main window hands them over; the plaintext it
    // replaces comes back with Ctrl+Z.
    void open(const cipher::Grille& grille, const QString& plaintext);

    GrillePanel* grillePanel() const { return grille_; }
    CipherPanel* cipherPanel() const { return cipher_; }
    StepPanel* stepPanel() const { return steps_; }
    BreakPanel* breakPanel() const { return break_; }
    QTabWidget* tabs() const { return tabs_; }
    // "Drucken …": asks what to print and where, then prints.
    QAction* printAction() const { return print_; }
    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }
    QAction* zoomResetAction() const { return zoomReset_; }

    // In percent of the desktop's font size: 100, 125, 150, 175, 200, 250 or 300.
    int zoom() const { return zoom_; }
    // The nearest step to percent; saved for the next workshop.
    void setZoom(int percent);

    // "Klassensatz drucken …": asks for the set's choices and the file, then prints.
    QAction* classSetAction() const { return classSet_; }

    // Write the grille as a card (SVG when path ends in .svg, else PDF), the letter squares
    // of the last run as PDF, or a class set from the built-in sentences or messageFile as PDF;
    // texts and numbers in the workshop's language. On failure a message box shows why and the
    // result is false.
    bool printCard(const QString& path, double cellMillimetres);
    bool printSquares(const QString& path);
    bool printClassSet(const QString& path, const print::ClassSetSettings& settings,
                       const QString& messageFile);
    // The language of printed pages: the workshop's.
    static print::PrintLanguage printLanguage();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildViewMenu();
    void zoomBy(int steps);
    void applyZoom();
    void fitScreen();
    // Texts typed or a break running, which closing would lose.
    bool somethingToLose() const;
    void print();
    void printClassSetChosen();
    bool printed(const QString& path, const std::function<void()>& write);
    void takeCandidate(const cipher::Grille& grille, cipher::Direction direction,
                       const QString& plaintext, const std::u32string& ciphertext);
    void carryToBreaking(const QString& ciphertext);

    GrillePanel* grille_;
    CipherPanel* cipher_;
    StepPanel* steps_;
    BreakPanel* break_;
    QTabWidget* tabs_;
    QAction* print_ = nullptr;
    QAction* classSet_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* zoomReset_ = nullptr;
    int zoom_ = 100;
};

} // namespace workshop
