"""Checks a screenshot of the window: the letter view (216,88, 153 x 153 inside the window at
x,y) must hold letters in red, blue, green and aqua."""
import sys

from PIL import ImageGrab

display, x, y, path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
screen = ImageGrab.grab(xdisplay=display).convert("RGB")
screen.save(path)
view = screen.crop((x + 216, y + 88, x + 216 + 153, y + 88 + 153))
colours = set(view.getdata())
wanted = {"red": (255, 0, 0), "blue": (0, 0, 255), "green": (0, 128, 0), "aqua": (0, 255, 255)}
missing = [name for name, rgb in wanted.items() if rgb not in colours]
if missing:
    print(f"letter view lacks {', '.join(missing)}; screenshot at {path}")
    sys.exit(1)
print("letter view shows letters in all four pass colours")
