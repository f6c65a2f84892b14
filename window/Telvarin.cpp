#include "Telvarin.h"

#include "Application.h"
#include "Canvas.h"
#include "Codierung.h"
#include "Pruefung.h"
#include "Werkstatt.h"
#include "Windows1252.h"
#include "ZufallsSchablone.h"
#include "morvalit.xpm"

#include <QAction>
#include <QMetaObject>
#include <QPixmap>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int StandardBreite = 390;
constexpr int Hoehe = 381;
constexpr int Rand = 16;
constexpr int ZellenSeite = 26;
constexpr int StandardGrenze = 36;
constexpr int ZufallsGrenze = 64;
// The letter colour of each pass, for the digits '1' to '4'.
constexpr tk::TColor PassFarben[] = {tk::clRed, tk::clBlue, tk::clGreen, tk::clAqua};

tk::Font Schrift(int hoehe, bool fett, tk::TColor farbe) {
    tk::Font font;
    font.Height = hoehe;
    font.Bold = fett;
    font.Color = farbe;
    return font;
}

} // namespace

TTelvarin::TTelvarin(grille::TZustand& zustand, grille::TZufall& zufall)
    : Zustand(zustand), Zufall(zufall), AngefragteBreite(StandardBreite) {
    Baue();
    tk::Application::Dispatch([this] { FormCreate(this); });
}

void TTelvarin::Baue() {
    SetCaption(QStringLiteral("Morvalit"));
    SetClientSize(StandardBreite, Hoehe);
    SetScreenCenter(true);
    SetColor(tk::clBlue);
    SetFont(Schrift(11, false, tk::clWindowText));
    SetIcon(QIcon(QPixmap(morvalit_xpm)));

    // Created bottom to top: the label lies below all others, a later control above an earlier one.
    LabelT = new tk::Label(this);
    LabelT->setGeometry(88, 16, 77, 20);
    LabelT->SetCaption(QStringLiteral("Dein Text"));
    LabelT->SetFont(Schrift(16, true, tk::clYellow));

    Start = new tk::Button(this);
    Start->setGeometry(256, 296, 57, 33);
    Start->SetCaption(QStringLiteral("Start"));
    Start->SetFont(Schrift(13, true, tk::clWindowText));
    Start->OnClick = [this] { StartClick(Start); };

    EditEingabe = new tk::Edit(this);
    EditEingabe->setGeometry(16, 48, 353, 21);
    EditEingabe->SetFont(Schrift(11, true, tk::clWindowText));
    EditEingabe->SetMaxLength(ZufallsGrenze);
    EditEingabe->SetText(QStringLiteral("KOMM UND BRING VELMO NACH TRELLINGEN"));

    Auswahl = new tk::RadioGroup(this);
    Auswahl->setGeometry(16, 272, 177, 97);
    Auswahl->SetCaption(QStringLiteral("Schablonenwahl"));
    Auswahl->SetFont(Schrift(13, true, tk::clYellow));
    Auswahl->SetItems({QStringLiteral("Standardschablone"), QStringLiteral("Zufallsschablone")});
    Auswahl->SetItemIndex(0);
    Auswahl->OnClick = [this] { AuswahlClick(Auswahl); };

    Ausgabe = new tk::DrawGrid(this);
    BriefAusgabe = new tk::DrawGrid(this);
    for (tk::DrawGrid* ansicht : {Ausgabe, BriefAusgabe}) {
        ansicht->SetColCount(6);
        ansicht->SetRowCount(6);
        ansicht->SetDefaultColWidth(24);
    }
    Ausgabe->SetBounds(16, 88, 153, 153);
    Ausgabe->SetFont(GetFont());
    Ausgabe->OnDrawCell = [this](tk::DrawGrid* sender, int col, int row, tk::TRect rect,
                                 tk::TGridDrawState state) {
        AusgabeDrawCell(sender, col, row, rect, state);
    };
    BriefAusgabe->SetBounds(216, 88, 153, 153);
    BriefAusgabe->SetFont(Schrift(11, true, tk::clWindowText));
    BriefAusgabe->OnDrawCell = [this](tk::DrawGrid* sender, int col, int row, tk::TRect rect,
                                      tk::TGridDrawState state) {
        BriefAusgabeDrawCell(sender, col, row, rect, state);
    };

    SetTabOrder({Start, EditEingabe, Auswahl, Ausgabe, BriefAusgabe});
    ConnectDesktop();
}

// Names for assistive tools and the views' cell texts for them and for copying.
void TTelvarin::ConnectDesktop() {
    LabelT->SetFocusControl(EditEingabe);
    Ausgabe->setAccessibleName(QStringLiteral("Schablone"));
    Ausgabe->OnCellText = [this](int col, int row) { return GrilleCellText(col, row); };
    Ausgabe->OnCopyCell = [this](int col, int row) { return GrilleCellChar(col, row); };
    BriefAusgabe->setAccessibleName(QStringLiteral("Buchstaben"));
    BriefAusgabe->OnCellText = [this](int col, int row) { return LetterCellText(col, row); };
    BriefAusgabe->OnCopyCell = [this](int col, int row) { return LetterCellChar(col, row); };
    for (tk::DrawGrid* ansicht : {Ausgabe, BriefAusgabe}) {
        auto* oeffnen = new QAction(QStringLiteral("In der Werkstatt öffnen"), ansicht);
        connect(oeffnen, &QAction::triggered, this, [this] { OpenWorkshop(); });
        ansicht->AddMenuAction(oeffnen);
    }
}

// The engine's grille as the cipher library holds it: every cell but a closed one is a hole,
// as the grille view paints it.
void TTelvarin::OpenWorkshop() {
    const std::int32_t groesse = Zustand.SchablonenGroesse;
    cipher::Grille schablone(groesse);
    for (int row = 0; row < groesse; ++row) {
        for (int col = 0; col < groesse; ++col) {
            if (GrilleCellChar(col, row) == u'O') {
                schablone.open({row, col});
            }
        }
    }
    if (WerkstattFenster == nullptr) {
        WerkstattFenster = new workshop::Werkstatt;
        WerkstattFenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    WerkstattFenster->open(schablone, EditEingabe->TextQ());
    WerkstattFenster->show();
    WerkstattFenster->raise();
    WerkstattFenster->activateWindow();
}

void TTelvarin::FormCreate(QObject*) {
    Zufall.Randomize();
    EditEingabe->SetMaxLength(StandardGrenze);
    Zustand.LoescheBrief();
    Zustand.SetzeStandardSchablone();
    PasseAnGroesse(Ausgabe);
    PasseBreiteAn();
    Ausgabe->Repaint();
    BriefAusgabe->Repaint();
}

void TTelvarin::AuswahlClick(QObject*) {
    if (Auswahl->ItemIndex() == 0) {
        EditEingabe->SetMaxLength(StandardGrenze);
        Zustand.SetzeStandardSchablone();
    } else {
        EditEingabe->SetMaxLength(ZufallsGrenze);
        grille::ErzeugeZufallsSchablone(Zustand.SchablonenFeld, Zustand.SchablonenGroesse,
                                        EditEingabe->Length(), Zufall);
    }
    PasseAnGroesse(Ausgabe);
    Ausgabe->Repaint();
    Zustand.LoescheBrief();
    PasseAnGroesse(BriefAusgabe);
    PasseBreiteAn();
    BriefAusgabe->Repaint();
}

void TTelvarin::StartClick(QObject*) {
    const std::string text = EditEingabe->Text();
    const std::uint8_t groesse = grille::AlsByte(Zustand.SchablonenGroesse);
    grille::Codiere(text, groesse, Zustand.SchablonenFeld, Zustand.BriefFeld);
    BriefAusgabe->Repaint();
}

void TTelvarin::PasseAnGroesse(tk::DrawGrid* ansicht) {
    const std::int32_t groesse = Zustand.SchablonenGroesse;
    ansicht->SetColCount(groesse);
    ansicht->SetRowCount(groesse);
    ansicht->SetWidth(grille::Mal(groesse, ZellenSeite));
    ansicht->SetHeight(grille::Mal(groesse, ZellenSeite));
}

// A view that would pass the right edge widens the client area to show it whole, with the
// margin of the left edge; otherwise the client area keeps its stored width.
void TTelvarin::PasseBreiteAn() {
    int breite = StandardBreite;
    for (const tk::DrawGrid* ansicht : {Ausgabe, BriefAusgabe}) {
        const int rechts = ansicht->x() + ansicht->Width();
        if (rechts > StandardBreite) {
            breite = std::max(breite, rechts + Rand);
        }
    }
    // The window manager confirms resizes late, so width() may still show an earlier request's
    // size; the last request decides.
    if (breite != AngefragteBreite) {
        AngefragteBreite = breite;
        Nachforderungen = 0;
        SetClientSize(breite, Hoehe);
    }
}

// A late confirmation of an earlier request may leave the window at that request's width, or
// may have made Qt skip a later request that it took as already met: ask again. The limit
// keeps a window manager that insists on another size from answering forever.
void TTelvarin::resizeEvent(QResizeEvent* event) {
    tk::Form::resizeEvent(event);
    if (width() == AngefragteBreite || Nachforderungen >= 3) {
        return;
    }
    ++Nachforderungen;
    // The size hints already hold the asked size, so only a plain resize sends a request.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (width() != AngefragteBreite) {
                resize(AngefragteBreite, Hoehe);
            }
        },
        Qt::QueuedConnection);
}

void TTelvarin::AusgabeDrawCell(tk::DrawGrid* sender, int ACol, int ARow, tk::TRect Rect,
                                tk::TGridDrawState) {
    tk::Canvas& canvas = sender->GetCanvas();
    canvas.SetBrushStyle(tk::TBrushStyle::bsSolid);
    canvas.SetBrushColor(tk::clBlack);
    if (Zustand.SchablonenFeld(grille::Plus(ACol, 1), grille::Plus(ARow, 1)) == 1) {
        canvas.FillRect(Rect);
    }
}

void TTelvarin::BriefAusgabeDrawCell(tk::DrawGrid* sender, int ACol, int ARow, tk::TRect Rect,
                                     tk::TGridDrawState) {
    tk::Canvas& canvas = sender->GetCanvas();
    const grille::BriefZelle& zelle =
        Zustand.BriefFeld(grille::Plus(ACol, 1), grille::Plus(ARow, 1));
    if (zelle.Buchstabe == '*') {
        canvas.SetBrushStyle(tk::TBrushStyle::bsSolid);
        canvas.SetBrushColor(tk::clBlack);
        canvas.FillRect(Rect);
        return;
    }
    canvas.SetBrushStyle(tk::TBrushStyle::bsClear);
    // Any other digit keeps the colour the grid set.
    if (zelle.Ziffer >= '1' && zelle.Ziffer <= '4') {
        canvas.SetFontColor(PassFarben[zelle.Ziffer - '1']);
    }
    canvas.TextOut(Rect.Left + 6, Rect.Top + 6,
                   QString(tk::Windows1252::Character(zelle.Buchstabe)));
}

QString TTelvarin::GrilleCellText(int ACol, int ARow) const {
    return GrilleCellChar(ACol, ARow) == u'#' ? QStringLiteral("geschlossen")
                                              : QStringLiteral("offen");
}

// As the grille view paints: 1 is closed, every other value a hole.
QChar TTelvarin::GrilleCellChar(int ACol, int ARow) const {
    return Zustand.SchablonenFeld(grille::Plus(ACol, 1), grille::Plus(ARow, 1)) == 1 ? u'#' : u'O';
}

QString TTelvarin::LetterCellText(int ACol, int ARow) const {
    const grille::BriefZelle& zelle =
        Zustand.BriefFeld(grille::Plus(ACol, 1), grille::Plus(ARow, 1));
    if (zelle.Buchstabe == '*') {
        return QStringLiteral("leer");
    }
    QString text = zelle.Buchstabe == ' ' ? QStringLiteral("Leerzeichen")
                                          : QString(LetterCellChar(ACol, ARow));
    if (zelle.Ziffer >= '1' && zelle.Ziffer <= '4') {
        text += QStringLiteral(", Durchgang ") + QChar(zelle.Ziffer);
    }
    return text;
}

// The letter byte read as Windows-1252, as the letter view draws it.
QChar TTelvarin::LetterCellChar(int ACol, int ARow) const {
    return tk::Windows1252::Character(
        Zustand.BriefFeld(grille::Plus(ACol, 1), grille::Plus(ARow, 1)).Buchstabe);
}

workshop::Werkstatt* TTelvarin::Workshop() const {
    return WerkstattFenster;
}
