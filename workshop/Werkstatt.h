#pragma once
// The workshop window: the grille editor beside three tabs, encrypting and decrypting, the last
// run step by step, and breaking. Resizable, laid out by Qt's layouts; uses cipher/ and breaker/.

#include "ClassSetSettings.h"
#include "Direction.h"
#include "Grille.h"
#include "PrintLanguage.h"

#include <QMainWindow>

#include <functional>
#include <string>

class QAction;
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

private:
    void buildMenu();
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
};

} // namespace workshop
