"""Drives the real workshop window with xdotool at the places AT-SPI reports: closes every hole
of the standard grille and punches them again by clicks, encrypts the sample and decrypts it
back, reading both results through the clipboard, and breaks the ciphertext; then opens the workshop from the main window's
view menu and sees its grille and text arrive. Usage: drive_werkstatt.py PROGRAM CLI.
Prints what it saw; exits 1 on the first wrong answer."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import pyatspi  # noqa: E402

from read_window import cell, expect, fail, find, pump_until, walk  # noqa: E402

SAMPLE = "KOMM UND BRING VELMO NACH TRELLINGEN"
program, cli = sys.argv[1], sys.argv[2]


def application(process):
    apps = []
    pump_until(lambda: apps.extend(a for a in pyatspi.Registry.getDesktop(0)
                                   if a is not None and a.get_process_id() == process.pid) or apps,
               20)
    if not apps:
        fail(f"no application of process {process.pid} on the accessibility bus")
    return apps[0]


def click(node, button="1"):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", button], check=True, timeout=10)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True, timeout=10)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=10).stdout


def cells(grille):
    side = grille.queryTable().nRows
    return [(r, c) for r in range(side) for c in range(side)]


def punch_by_clicks(app):
    grille = find(app, "table", "Schablone")
    table = grille.queryTable()
    holes = [rc for rc in cells(grille) if cell(grille, *rc) == "Loch"]
    for rc in holes:
        click(table.getAccessibleAt(*rc))
    if not pump_until(lambda: all(cell(grille, *rc) == "geschlossen" for rc in cells(grille))):
        fail("clicking every hole did not close the grille")
    print(f"ok: {len(holes)} clicks closed the standard grille")
    for rc in holes:
        click(table.getAccessibleAt(*rc))
    if not pump_until(lambda: [rc for rc in cells(grille) if cell(grille, *rc) == "Loch"] == holes):
        fail("punching the holes again did not give the standard grille back")
    print("ok: the same clicks punched the standard grille again")


def copied_text(field):
    subprocess.run(["xclip", "-selection", "clipboard", "/dev/null"], check=True, timeout=10)
    click(field)
    keys("ctrl+a", "ctrl+c")
    found = []
    pump_until(lambda: found.append(clipboard()) or found[-1], 5)
    return found[-1]


def encrypt_and_decrypt(app):
    expected = subprocess.run([cli, "encrypt", "--standard", SAMPLE], capture_output=True,
                              text=True, check=True, timeout=30).stdout.rstrip("\n")
    plaintext = find(app, "text", "Klartext")
    click(plaintext)
    keys("ctrl+a", "BackSpace")
    subprocess.run(["xdotool", "type", "--delay", "5", SAMPLE], check=True, timeout=20)
    click(find(app, "push button", "Verschlüsseln ↓"))
    ciphertext = find(app, "text", "Geheimtext")
    pump_until(lambda: ciphertext.queryText().characterCount > 0)
    click(find(app, "push button", "Geheimtext kopieren"))
    pump_until(lambda: clipboard() == expected, 5)
    expect("ciphertext through the clipboard", clipboard(), expected)
    click(plaintext)
    keys("ctrl+a", "BackSpace")
    click(find(app, "push button", "Entschlüsseln ↑"))
    pump_until(lambda: plaintext.queryText().characterCount > 0)
    expect("plaintext decrypted back, through the clipboard", copied_text(plaintext), SAMPLE)


def break_it(app):
    ciphertext = subprocess.run([cli, "encrypt", "--standard", SAMPLE], capture_output=True,
                                text=True, check=True, timeout=30).stdout.rstrip("\n")
    keys("alt+n")
    field = find(app, "text", "Geheimtext zum Knacken")
    click(field)
    keys("ctrl+a", "BackSpace")
    subprocess.run(["xdotool", "type", "--delay", "5", ciphertext], check=True, timeout=20)
    click(find(app, "push button", "Knacken"))
    lists = [n for n in walk(app) if n.name == "Kandidaten" and n.getRoleName() != "label"]
    if len(lists) != 1:
        fail(f"{len(lists)} candidate lists")
    candidates = lists[0]
    if not pump_until(lambda: candidates.childCount > 0, 40):
        fail("the break gave no candidates")
    first = candidates.getChildAtIndex(0).name
    if SAMPLE not in first:
        fail(f"the first candidate is not the sample: {first!r}")
    print("ok: the break put the sample first")


def from_main_window(app):
    text = find(app, "text", "Dein Text").queryText()
    typed = text.getText(0, text.characterCount)
    main_grille = find(app, "table", "Schablone")
    holes = [rc for rc in cells(main_grille) if cell(main_grille, *rc) == "offen"]
    corner = main_grille.queryTable().getAccessibleAt(0, 0)
    print("main window grille cell 0,0 at", corner.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    click(corner, "3")
    items = []
    pump_until(lambda: items.extend(n for n in walk(app) if n.getRoleName() == "menu item"
                                    and n.name == "In der Werkstatt öffnen") or items, 3)
    if items:
        print("ok: menu item found through AT-SPI")
        click(items[0])
    else:
        print("ok: menu item not on the bus, chosen by keyboard")
        # The menu's items are not on the accessibility bus: its second item by keyboard.
        keys("Down", "Down", "Return")
    frames = []
    pump_until(lambda: frames.extend(n for n in app if n is not None and n.name ==
                                     "Morvalit Werkstatt") or frames, 10)
    if not frames:
        fail("the workshop did not open")
    workshop = frames[0]
    grille = [n for n in walk(workshop) if n.getRoleName() == "table" and n.name == "Schablone"][0]
    expect("the workshop's holes", [rc for rc in cells(grille) if cell(grille, *rc) == "Loch"],
           holes)
    plaintext = [n for n in walk(workshop) if n.getRoleName() == "text"
                 and n.name == "Klartext"][0].queryText()
    expect("the workshop's plaintext", plaintext.getText(0, plaintext.characterCount), typed)


def run(arguments, title, step):
    process = subprocess.Popen([program, *arguments], stderr=subprocess.DEVNULL)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                       check=True, timeout=30, capture_output=True)
        step(application(process))
    finally:
        process.kill()
        process.wait()


def main():
    started = time.monotonic()
    run(["--werkstatt"], "^Morvalit Werkstatt$",
        lambda app: (punch_by_clicks(app), encrypt_and_decrypt(app), break_it(app)))
    run([], "^Morvalit$", from_main_window)
    print(f"ok: done in {time.monotonic() - started:.1f} s")


main()
