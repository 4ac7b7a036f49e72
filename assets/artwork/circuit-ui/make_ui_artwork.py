"""The pictures of the electricity lab's window: the tool bar's icons (24 × 24) and the component
box's drawings of the apparatus that have no single picture of their own.

They share the colours and parts of the circuit artwork (../circuit/svgkit.py). Run from this
folder: python3 make_ui_artwork.py [NAME...]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "circuit"))

from svgkit import *  # noqa: E402,F401,F403

PICTURES, picture = registry()
ICON, BOX = (24, 24), (96, 48)  # tool bar icons, component box drawings
INK = "#24364f"
BLUE = "#2f6fd6"


# ---------------------------------------------------------------- tool bar

@picture("select", ICON)
def select(s):
    s.add(path("M 7 3 L 7 19 L 10.8 15.4 L 13.4 21 L 16 19.8 L 13.4 14.3 L 18.4 14 Z",
               fill="#ffffff", stroke=INK, sw=1.3))


@picture("new", ICON)
def new(s):
    s.add(path("M 5 2.5 L 14.5 2.5 L 19.5 7.5 L 19.5 21.5 L 5 21.5 Z", fill=s.g("porcelain"), stroke=INK, sw=1))
    s.add(path("M 14.5 2.5 L 14.5 7.5 L 19.5 7.5", fill="#d9d2c0", stroke=INK, sw=1))
    s.add(circle(17, 17.5, 4.2, s.g("brass"), sw=0.7))
    s.add(line(17, 15.3, 17, 19.7, stroke="#5f4311", sw=1.2))
    s.add(line(14.8, 17.5, 19.2, 17.5, stroke="#5f4311", sw=1.2))


@picture("open", ICON)
def open_(s):
    s.add(path("M 2.5 5 L 9 5 L 11 7 L 19 7 L 19 19.5 L 2.5 19.5 Z", fill="#e0a83a", stroke="#7a5516", sw=1))
    s.add(path("M 2.5 19.5 L 6.2 10.5 L 22 10.5 L 19 19.5 Z", fill=s.g("yellow_holster"), stroke="#7a5516", sw=1))


@picture("save", ICON)
def save(s):
    s.add(path("M 3 3 L 18 3 L 21 6 L 21 21 L 3 21 Z", fill=s.g("blue_body"), stroke="#17306b", sw=1))
    s.add(rect(6.5, 3.5, 10, 6.5, "#e9ebee", rx=0.5, sw=0.6))
    s.add(rect(13.5, 4.5, 2, 4.5, "#3c3f45", stroke=None))
    s.add(rect(5.5, 13, 13, 7.5, "#fffef9", rx=0.5, sw=0.6))
    for y in (15.3, 17.6):
        s.add(line(7.5, y, 16.5, y, stroke="#9aa3b0", sw=0.8))


@picture("print", ICON)
def print_(s):
    s.add(rect(6.5, 2.5, 11, 7, "#ffffff", sw=0.9))
    s.add(rect(2.5, 8.5, 19, 9, s.g("grey_case"), rx=2, sw=1))
    s.add(circle(18.3, 11.3, 0.9, "#2f9a45", stroke=None))
    s.add(rect(6.5, 14, 11, 7.5, "#ffffff", sw=0.9))
    for y in (16.5, 18.8):
        s.add(line(8.5, y, 15.5, y, stroke="#9aa3b0", sw=0.8))


@picture("current_direction", ICON)
def current_direction(s):
    s.add(path("M 2.5 18 L 2.5 6 L 21.5 6 L 21.5 18", stroke="#32328c", sw=1.8))
    s.add(path("M 9 2.5 L 14.5 6 L 9 9.5 Z", fill="#d8352a", stroke="#7d140d", sw=0.6))
    s.add(path("M 18 12 L 21.5 17.5 L 25 12 Z", fill="#d8352a", stroke="#7d140d", sw=0.6))
    s.add(rect(6, 16, 12, 4, s.g("resistor_body"), rx=1.5, sw=0.6))
    s.add(line(2.5, 18, 6, 18, stroke="#32328c", sw=1.8))
    s.add(line(18, 18, 21.5, 18, stroke="#32328c", sw=1.8))


@picture("view_toggle", ICON)
def view_toggle(s):
    # The real picture above, its symbol below.
    s.add(line(1.5, 7, 21.5, 7, stroke="#6b6f75", sw=1.6))
    s.add(rect(6, 3.5, 11, 7, s.g("resistor_body"), rx=3, sw=0.6))
    for x in (8.5, 10.5, 12.5):
        s.add(rect(x, 3.6, 1.1, 6.8, "#7a3b12", stroke=None))
    s.add(line(1.5, 18, 21.5, 18, stroke="#1a1a1a", sw=1.3))
    s.add(rect(6.5, 15, 10, 6, "#ffffff", stroke="#1a1a1a", sw=1.3))
    s.add(path("M 20 10.8 L 20 14.2", stroke=BLUE, sw=1.2))
    s.add(path("M 18.6 13 L 20 14.6 L 21.4 13", stroke=BLUE, sw=1.2))


def magnifier_glass(s, cx, cy, r, plus=True):
    s.add(line(cx + r * 0.7, cy + r * 0.7, cx + r * 1.75, cy + r * 1.75, stroke="#3c3f45", sw=3.2))
    s.add(circle(cx, cy, r, s.g("glass_v"), stroke="#3c3f45", sw=1.8))
    s.add(circle(cx, cy, r, "#dfeaf7", stroke="#3c3f45", sw=1.8, opacity=0.5))
    if plus:
        s.add(line(cx - r * 0.5, cy, cx + r * 0.5, cy, stroke=INK, sw=1.4))
        s.add(line(cx, cy - r * 0.5, cx, cy + r * 0.5, stroke=INK, sw=1.4))


@picture("zoom", ICON)
def zoom(s):
    magnifier_glass(s, 10, 10, 6.5)


@picture("zoom_cursor", (32, 32))
def zoom_cursor(s):
    magnifier_glass(s, 12, 12, 8)


@picture("note", ICON)
def note(s):
    s.add(rect(3, 3.5, 18, 17, "#fff6b8", rx=1, stroke="#9b7c1e", sw=1))
    s.add(text(8.2, 12.5, "A", 9, fill=BLUE, weight="bold"))
    for y, x2 in ((10, 18.5), (14, 18.5), (17.5, 14)):
        s.add(line(12 if y == 10 else 5.5, y, x2, y, stroke="#7d7050", sw=0.9))


@picture("black_box", ICON)
def black_box(s):
    s.add(path("M 3 8 L 8 3 L 21 3 L 16 8 Z", fill="#5b5e65", stroke="#0c0d0f", sw=0.8))
    s.add(path("M 16 8 L 21 3 L 21 16 L 16 21 Z", fill="#17181b", stroke="#0c0d0f", sw=0.8))
    s.add(rect(3, 8, 13, 13, s.g("bakelite"), stroke="#0c0d0f", sw=0.8))
    s.add(text(9.5, 18.2, "?", 10, fill="#f2b320", weight="bold"))


@picture("curve", ICON)
def curve(s):
    s.add(rect(1.5, 1.5, 21, 21, "#ffffff", rx=1.5, stroke="#9aa3b0", sw=0.8))
    s.add(line(4, 20, 21, 20, stroke=INK, sw=1.1))
    s.add(line(4, 20, 4, 3.5, stroke=INK, sw=1.1))
    s.add(path("M 4 16 C 8 2 12 2 14 10 S 19 20 21.5 7", stroke="#d8352a", sw=1.5))


@picture("picture", ICON)
def picture_(s):
    s.add(rect(2, 4, 20, 16, "#ffffff", rx=1, stroke="#6b5330", sw=1.2))
    s.add(rect(4, 6, 16, 12, "#bfe0ff", stroke=None))
    s.add(path("M 4 18 L 9.5 10.5 L 13 15 L 15.5 12.5 L 20 18 Z", fill="#2f9a45", stroke=None))
    s.add(circle(16.5, 9, 1.8, "#f2b320", stroke=None))


@picture("repair", ICON)
def repair(s):
    s.add(circle(9.5, 9.5, 6.5, s.g("glass_v"), stroke="#6b727a", sw=1))
    s.add(circle(9.5, 9.5, 6.5, "#fff3b0", stroke="#6b727a", sw=1, opacity=0.6))
    s.add(path("M 7 10 L 8.5 7 L 10.5 11 L 12 8", stroke="#b8602a", sw=0.9))
    s.add(rect(6.5, 15.5, 6, 4, s.g("steel_h"), rx=0.8, sw=0.6))
    # A spanner across the lower right.
    s.add(path("M 13 20.5 L 19 14.5", stroke="#6a7078", sw=3.2))
    s.add(path("M 13 20.5 L 19 14.5", stroke="#d2d6db", sw=1.2))
    s.add(path("M 17.3 12.4 A 3.2 3.2 0 1 0 21.6 16.7 L 19.9 15.6 L 18.4 14.1 Z", fill=s.g("steel"), sw=0.7))


@picture("delete", ICON)
def delete(s):
    s.add(line(5, 5, 19, 19, stroke="#7d140d", sw=4.4))
    s.add(line(19, 5, 5, 19, stroke="#7d140d", sw=4.4))
    s.add(line(5, 5, 19, 19, stroke="#e2463a", sw=2.6))
    s.add(line(19, 5, 5, 19, stroke="#e2463a", sw=2.6))


@picture("turn", ICON)
def turn(s):
    s.add(path("M 19.5 12 A 7.5 7.5 0 1 1 15.8 5.5", stroke=BLUE, sw=2.2))
    s.add(path("M 13.4 1.8 L 18.8 5.2 L 13.6 9.2 Z", fill=BLUE, stroke="#17306b", sw=0.6))
    s.add(rect(9, 10, 6, 4, s.g("resistor_body"), rx=1.5, sw=0.6))


@picture("wire_shape", ICON)
def wire_shape(s):
    s.add(line(3, 10, 21, 4, stroke="#32328c", sw=1.8))
    s.add(path("M 3 20 C 9 10 15 24 21 13", stroke="#32328c", sw=1.8))
    for x, y in ((3, 10), (21, 4), (3, 20), (21, 13)):
        s.add(circle(x, y, 1.9, "#f2d23a", stroke="#1a1a1a", sw=0.6))


@picture("help", ICON)
def help_(s):
    s.add(circle(12, 12, 10, s.g("blue_jacket"), stroke="#0f2a62", sw=1))
    s.add(text(12, 17.6, "?", 15, fill="#ffffff", weight="bold"))


# ---------------------------------------------------------------- component box

def base_board(s, x, y, w, h):
    s.add(rect(x, y, w, h, s.g("wood"), rx=2, sw=0.7))
    sheen(s, x + 2, y + 1.5, w - 4, 1.6, rx=0.8, opacity=0.3)


@picture("box_coil_and_magnet", BOX)
def box_coil_and_magnet(s):
    # The magnet above the opening of the coil, both leads to the posts at the right.
    cx, top, bottom, rx, ry = 38, 22, 42, 17, 3.6
    body = (f"M {cx - rx} {top} L {cx - rx} {bottom} A {rx} {ry} 0 0 0 {cx + rx} {bottom} "
            f"L {cx + rx} {top} A {rx} {ry} 0 0 1 {cx - rx} {top} Z")
    s.add(path(body, fill=s.g("copper_h"), sw=0.7))
    for k in range(6):
        y = 25 + k * 3
        s.add(path(f"M {cx - rx + 0.5} {y} Q {cx} {y + 3.2} {cx + rx - 0.5} {y + 1.6}", stroke="#6e3312", sw=0.6))
    s.add(ellipse(cx, top, rx, ry, s.g("porcelain"), sw=0.6))
    s.add(ellipse(cx, top, rx * 0.72, ry * 0.7, "#b9ad93", sw=0.5))
    s.add(rect(cx - 6, 1, 12, 11, s.g("red_body"), rx=1.5, sw=0.6))
    s.add(rect(cx - 6, 11, 12, 11, s.g("blue_body"), rx=1.5, sw=0.6))
    s.add(text(cx, 10, "N", 8, fill="#ffffff", weight="bold"))
    s.add(rect(70, 14, 10, 30, s.g("bakelite"), rx=1.5, sw=0.5))
    s.add(path(f"M {cx + rx} 28 C 62 28 66 22 75 22", stroke="#b8602a", sw=1.1))
    s.add(path(f"M {cx + rx} 38 C 62 38 66 36 75 36", stroke="#b8602a", sw=1.1))
    post(s, 75, 22, r=3.2)
    post(s, 75, 36, r=3.2)


@picture("box_rod_on_rails", BOX)
def box_rod_on_rails(s):
    s.add(rect(4, 8, 84, 32, "#dde6ff", stroke=None, opacity=0.6))
    for col in range(5):
        for row in range(2):
            x, y = 14 + col * 17, 17 + row * 14
            s.add(line(x - 2.6, y - 2.6, x + 2.6, y + 2.6, stroke="#41507a", sw=1))
            s.add(line(x - 2.6, y + 2.6, x + 2.6, y - 2.6, stroke="#41507a", sw=1))
    for y in (8, 40):
        s.add(rect(2, y - 2.2, 88, 4.4, s.g("steel"), rx=1.2, sw=0.5))
        post(s, 89, y, r=3.4)
    s.add(rect(46, 3, 5, 42, s.g("copper_h"), rx=0.8, sw=0.5))
    s.add(path("M 55 24 L 66 24", stroke=BLUE, sw=1.6))
    s.add(path("M 63 20.5 L 67.5 24 L 63 27.5", stroke=BLUE, sw=1.6))


def machine(s, letter, rotor_colour):
    """Two poles round a turning loop on its axle, with the brushes and posts in front."""
    cx, cy = 42, 22
    s.add(path("M 4 6 L 26 6 A 17 17 0 0 0 26 38 L 4 38 Z", fill=s.g("red_body"), sw=0.7))
    s.add(path("M 80 6 L 58 6 A 17 17 0 0 1 58 38 L 80 38 Z", fill=s.g("blue_body"), sw=0.7))
    s.add(text(13, 26, "N", 9, fill="#ffffff", weight="bold"))
    s.add(text(71, 26, "S", 9, fill="#ffffff", weight="bold"))
    s.add(path(f"M {cx - 11} {cy - 9} L {cx + 11} {cy - 3} L {cx + 11} {cy + 9} L {cx - 11} {cy + 3} Z",
               fill="none", stroke=rotor_colour, sw=2.2))
    s.add(line(cx, cy - 14, cx, cy + 18, stroke="#6b727a", sw=1.6))
    s.add(rect(cx - 5, 38, 10, 5, s.g("brass_side"), rx=1, sw=0.5))
    post(s, 24, 44, r=3)
    post(s, 60, 44, r=3)
    s.add(line(27, 44, cx - 5, 41, stroke="#6b6f75", sw=1))
    s.add(line(57, 44, cx + 5, 41, stroke="#6b6f75", sw=1))
    s.add(circle(89, 10, 6.2, "#fffef9", stroke=INK, sw=0.9))
    s.add(text(89, 13.3, letter, 9, fill=INK, weight="bold"))


@picture("box_dc_motor", BOX)
def box_dc_motor(s):
    machine(s, "M", "#b8602a")


@picture("box_dc_generator", BOX)
def box_dc_generator(s):
    machine(s, "G", "#b8602a")
    s.add(text(89, 28, "—", 9, fill=INK, weight="bold"))


@picture("box_ac_generator", BOX)
def box_ac_generator(s):
    machine(s, "G", "#b8602a")
    s.add(path("M 84 26 Q 86.5 22 89 26 T 94 26", stroke=INK, sw=1.1))


if __name__ == "__main__":
    write_pictures(PICTURES, HERE, sys.argv[1:])
