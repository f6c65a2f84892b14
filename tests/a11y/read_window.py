"""Reads the running window through AT-SPI as a screen reader does: the controls' roles, names
and states, both views as tables, where the focus goes on Tab, the cell announced on an arrow
key, and the letters after "Start". Prints what it read; exits 1 on the first wrong answer."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

heard = []


def listen(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
    except Exception:  # the source may be gone by now
        pass


def pump_until(predicate, seconds=10.0):
    """Delivers AT-SPI events until predicate() holds or the time is up."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if predicate():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.05)


def fail(what):
    print(f"FAIL: {what}")
    sys.exit(1)


def expect(what, actual, expected):
    if actual != expected:
        fail(f"{what}: read {actual!r}, expected {expected!r}")
    print(f"ok: {what}: {actual!r}")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(app, role, name):
    found = [n for n in walk(app) if n.getRoleName() == role and n.name == name]
    if len(found) != 1:
        fail(f"{len(found)} objects with role {role!r} and name {name!r}")
    print(f"ok: {role} {name!r}")
    return found[0]


def focused(app):
    return [(n.getRoleName(), n.name) for n in walk(app)
            if n.getState().contains(pyatspi.STATE_FOCUSED)]


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def wait_for_app():
    apps = []
    pump_until(lambda: apps.extend(a for a in pyatspi.Registry.getDesktop(0)
                                   if a is not None and a.name == "morvalit") or apps, 20)
    if not apps:
        fail("no application 'morvalit' on the accessibility bus")
    return apps[0]


def cell(table, row, col):
    return table.queryTable().getAccessibleAt(row, col).name


def read_controls(app):
    find(app, "frame", "Morvalit")
    find(app, "label", "Dein Text")
    find(app, "text", "Dein Text")
    find(app, "push button", "Start")
    group = find(app, "panel", "Schablonenwahl")
    items = [(c.getRoleName(), c.name, c.getState().contains(pyatspi.STATE_CHECKED)) for c in group]
    expect("items of 'Schablonenwahl'", items,
           [("radio button", "Standardschablone", True), ("radio button", "Zufallsschablone", False)])
    views = {}
    for name, first, second in (("Schablone", "offen", "geschlossen"), ("Buchstaben", "leer", "leer")):
        view = find(app, "table", name)
        table = view.queryTable()
        expect(f"size of table {name!r}", (table.nRows, table.nColumns), (6, 6))
        expect(f"cells at row 0, columns 0 and 1 of {name!r}", (cell(view, 0, 0), cell(view, 0, 1)),
               (first, second))
        views[name] = view
    return views


def follow_focus(app):
    if not pump_until(lambda: ("push button", "Start") in focused(app)):
        fail(f"focus at start: {focused(app)}")
    print("ok: focus at start: push button 'Start'")
    for wanted in (("text", "Dein Text"), ("radio button", "Standardschablone"),
                   ("table cell", "offen")):
        key("Tab")
        if not pump_until(lambda: wanted in focused(app)):
            fail(f"focus after Tab: {focused(app)}, expected {wanted}")
        print(f"ok: focus after Tab: {wanted}")
    del heard[:]
    key("Right")
    announced = ("object:state-changed:focused", "table cell", "geschlossen", 1)
    if not pump_until(lambda: announced in heard):
        fail(f"after Right: heard {heard}")
    print(f"ok: after Right heard {announced}")


def press_start(app, letters):
    before = cell(letters, 0, 0)
    del heard[:]
    button = find(app, "push button", "Start").queryAction()
    names = [button.getName(i) for i in range(button.nActions)]
    button.doAction(names.index("Press"))
    if not pump_until(lambda: cell(letters, 0, 0) != before):
        fail("the letter view's first cell still reads " + repr(before))
    expect("letter cells at row 0 column 0, row 0 column 5, row 1 column 5 after Start",
           (cell(letters, 0, 0), cell(letters, 0, 5), cell(letters, 1, 5)),
           ("K, Durchgang 1", "B, Durchgang 2", "Leerzeichen, Durchgang 1"))
    renamed = [h for h in heard if h[0] == "object:property-change:accessible-name"]
    if not any(h[1] == "table cell" and h[2] == "K, Durchgang 1" for h in renamed):
        fail(f"no name change heard for the new letter: {heard}")
    print("ok: name change heard for the letter cell")


def main():
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused",
                                           "object:property-change:accessible-name")
    app = wait_for_app()
    views = read_controls(app)
    follow_focus(app)
    press_start(app, views["Buchstaben"])


if __name__ == "__main__":
    main()
