"""Reads the running workshop through AT-SPI as a screen reader does: the grille editor and the
letter square as tables with their cells' states and letters, a cell clicked where AT-SPI says
it lies, a refused key announced, and the progress of a break announced on the status line. Prints what it read; exits 1
on the first wrong answer."""
import subprocess

import pyatspi

from read_window import cell, expect, fail, find, heard, listen, pump_until, wait_for_app, walk

SAMPLE = "KOMM UND BRING VELMO NACH TRELLINGEN"
MORE = ("DER LANGE BRIEF GEHT MORGEN FRUEH MIT DER ERSTEN POST AN DIE WERKSTATT UND WIRD DORT "
        "VON DEN GESELLEN GELESEN DIE IHN DANN AN DEN MEISTER WEITERGEBEN DER IHN ABENDS "
        "BEANTWORTET WENN DIE LAMPEN BRENNEN UND DER OFEN WARM IST")
CORNERS = ((0, 0), (0, 5), (5, 5), (5, 0))


def corners(grille):
    return tuple(cell(grille, row, col) for row, col in CORNERS)


def click_cell(grille, row, col):
    extents = grille.queryTable().getAccessibleAt(row, col).queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True, timeout=10)


def try_press(app, name, seconds=10.0):
    """Presses the button once it offers "Press"; False when it never did."""
    button = find(app, "push button", name).queryAction()
    names = []
    if not pump_until(lambda: names.extend(button.getName(i) for i in range(button.nActions))
                      or "Press" in names, seconds):
        return False
    button.doAction(names.index("Press"))
    return True


def press(app, name):
    if not try_press(app, name):
        fail(f"push button {name!r} cannot be pressed")


def read_grille(app):
    find(app, "frame", "Morvalit Werkstatt")
    grille = find(app, "table", "Schablone")
    table = grille.queryTable()
    expect("size of the grille table", (table.nRows, table.nColumns), (6, 6))
    expect("corner cells of the standard grille", corners(grille),
           ("Loch", "gesperrt", "gesperrt", "gesperrt"))
    del heard[:]
    click_cell(grille, 0, 0)
    if not pump_until(lambda: cell(grille, 0, 0) != "Loch"):
        fail("the clicked hole still reads 'Loch'")
    expect("corner cells after closing the hole", corners(grille),
           ("geschlossen", "geschlossen", "geschlossen", "geschlossen"))
    if not pump_until(lambda: any(h[1] == "table cell" and h[2] == "geschlossen" for h in heard)):
        fail(f"no name change heard for the closed cell: {heard}")
    print("ok: name change heard for the closed cell")
    click_cell(grille, 0, 0)
    if not pump_until(lambda: cell(grille, 0, 0) == "Loch"):
        fail("the cell did not open again: " + repr(cell(grille, 0, 0)))
    print("ok: the hole is punched again")


def refuse_key(app):
    """A key typed wrong is announced where it is refused, as the name of the line that says why."""
    find(app, "text", "Schlüssel:").queryComponent().grabFocus()
    del heard[:]
    subprocess.run(["xdotool", "type", "x"], check=True, timeout=10)

    def announced():
        return any(h[0] == "object:property-change:accessible-name" and h[1] == "label"
                   and "dieser hat" in (h[2] or "") for h in heard)

    if not pump_until(announced):
        fail(f"the refused key was not announced: {heard}")
    print("ok: the refused key is announced")


def encrypt(app):
    # The sample, then more squares of other text: a break of it runs for a while.
    find(app, "text", "Klartext").queryEditableText().setTextContents(SAMPLE + MORE)
    press(app, "Verschlüsseln ↓")
    square = []
    pump_until(lambda: square.extend(n for n in walk(app) if n.getRoleName() == "table"
                                     and n.name == "Buchstabenquadrat 1") or square)
    if not square:
        fail("no letter square after encrypting")
    expect("letter cells at row 0 column 0, row 0 column 5, row 1 column 5",
           (cell(square[0], 0, 0), cell(square[0], 0, 5), cell(square[0], 1, 5)),
           ("K, Durchgang 1", "B, Durchgang 2", "Leerzeichen, Durchgang 1"))
    ciphertext = find(app, "text", "Geheimtext").queryText()
    return ciphertext.getText(0, ciphertext.characterCount)


def break_and_cancel(app, ciphertext):
    find(app, "text", "Geheimtext zum Knacken").queryEditableText().setTextContents(ciphertext)
    del heard[:]
    press(app, "Knacken")

    def announced(words):
        return any(h[0] == "object:property-change:accessible-name" and h[1] == "label"
                   and words in (h[2] or "") for h in heard)

    for words in ("Knacken läuft", "Schlüssel probiert"):
        if not pump_until(lambda: announced(words), 30):
            fail(f"no announcement with {words!r}: {heard}")
        print(f"ok: announced {words!r}")
    # A break that ends before it can be cancelled announces its end instead.
    try_press(app, "Abbrechen", 2)
    if not pump_until(lambda: announced("Abgebrochen") or announced("Fertig"), 10):
        fail(f"no announcement of the end: {heard}")
    print("ok: announced " + ("'Abgebrochen'" if announced("Abgebrochen") else "'Fertig'"))


def main():
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused",
                                           "object:property-change:accessible-name")
    app = wait_for_app()
    read_grille(app)
    refuse_key(app)
    ciphertext = encrypt(app)
    break_and_cancel(app, ciphertext)


main()
