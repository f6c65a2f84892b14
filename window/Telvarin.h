#pragma once
// The main window: the text field, the grille choice, "Start" and the grille and letter views,
// with the three commands that drive the engine and the two views' cell painting.

#include "Brief.h"
#include "Button.h"
#include "DrawGrid.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "RadioGroup.h"
#include "Zufall.h"
#include "Zustand.h"

#include <QPointer>

namespace workshop {
class Werkstatt;
}

class TTelvarin : public tk::Form {
public:
    // Builds the window with its six controls, then runs FormCreate; errors are shown and the
    // start-up goes on. The engine state and the generator live outside the window.
    TTelvarin(grille::TZustand& zustand, grille::TZufall& zufall);

    tk::Button* Start;
    tk::Label* LabelT;
    tk::Edit* EditEingabe;
    tk::RadioGroup* Auswahl;
    tk::DrawGrid* Ausgabe;
    tk::DrawGrid* BriefAusgabe;

    void StartClick(QObject* sender);
    void AuswahlClick(QObject* sender);
    void FormCreate(QObject* sender);
    void AusgabeDrawCell(tk::DrawGrid* sender, int ACol, int ARow, tk::TRect Rect,
                         tk::TGridDrawState State);
    void BriefAusgabeDrawCell(tk::DrawGrid* sender, int ACol, int ARow, tk::TRect Rect,
                              tk::TGridDrawState State);

    // What a view's cell says to assistive tools, and the character that stands for it in a copy:
    // a hole "offen" and O, a closed cell "geschlossen" and #; a letter with its pass
    // ("K, Durchgang 1") and itself, a cell without one "leer" and *.
    QString GrilleCellText(int ACol, int ARow) const;
    QChar GrilleCellChar(int ACol, int ARow) const;
    QString LetterCellText(int ACol, int ARow) const;
    QChar LetterCellChar(int ACol, int ARow) const;

    // "In der Werkstatt öffnen" in the views' menus: the workshop with this grille and text.
    void OpenWorkshop();
    workshop::Werkstatt* Workshop() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Baue();
    void ConnectDesktop();
    void PasseAnGroesse(tk::DrawGrid* ansicht);
    void PasseBreiteAn();

    QPointer<workshop::Werkstatt> WerkstattFenster;
    grille::TZustand& Zustand;
    grille::TZufall& Zufall;
    int AngefragteBreite;    // the client width last asked for
    int Nachforderungen = 0; // requests repeated since then
};
