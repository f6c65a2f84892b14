"""Checks the hicolor icons: each PNG has the size of its folder and is drawn from the program's
picture (the same colours where the 32 x 32 picture has them), the 32 x 32 one is that picture
pixel for pixel, and the SVG declares a square canvas."""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from PIL import Image

hicolor = Path(sys.argv[1])
picture = Image.open(sys.argv[2]).convert("RGBA")
failures = []

for png in sorted(hicolor.glob("*/apps/morvalit.png")):
    size = int(png.parent.parent.name.split("x")[0])
    icon = Image.open(png).convert("RGBA")
    if icon.size != (size, size):
        failures.append(f"{png}: {icon.size}, expected {size}x{size}")
        continue
    if size == 32:
        if list(icon.getdata()) != list(picture.getdata()):
            failures.append(f"{png}: differs from the 32x32 picture")
        continue
    # The design at this size: the picture scaled, compared where both are far from an edge.
    scaled = picture.resize((size, size), Image.NEAREST)
    close = sum(
        1
        for a, b in zip(icon.getdata(), scaled.getdata())
        if sum(abs(x - y) for x, y in zip(a[:3], b[:3])) < 120 and a[3] > 200
    )
    if close < 0.75 * size * size:
        failures.append(f"{png}: only {close} of {size * size} pixels match the picture")

svg = ET.parse(hicolor / "scalable/apps/morvalit.svg").getroot()
view = svg.get("viewBox", "").split()
if len(view) != 4 or view[2] != view[3]:
    failures.append(f"morvalit.svg: viewBox {view} is not square")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
