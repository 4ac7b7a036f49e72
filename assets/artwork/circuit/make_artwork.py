#!/usr/bin/env python3
"""Writes the circuit lab's pictures as SVG files beside this script.

Each picture is twice its component's anchor in size, centred on the component, with its posts
exactly on the terminal offsets of the kind. Pictures that the drawing places one pixel lower
than their frame (the meters, gauges and the coil) have their posts one pixel higher to match.
States of one picture are variants of one file, marked with data-variant.

    python3 -B make_artwork.py [name ...]   # then commit the SVG files with the scripts
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import *  # noqa: E402,F401,F403
import meters  # noqa: E402
import apparatus  # noqa: E402

OUT = os.path.dirname(os.path.abspath(__file__))
PICTURES, picture = registry()


def terminal(w, h, dx, dy, lower=0):
    """Picture coordinates of a terminal offset from the centre."""
    return w / 2 + dx, h / 2 + dy - lower


# ---------------------------------------------------------------- resistors

@picture("resistor", (58, 20))
def resistor(s):
    lead(s, 0, 10, 14, 10)
    lead(s, 44, 10, 58, 10)
    s.add(rect(12, 3.5, 34, 13, s.g("resistor_body"), rx=5.5, sw=0.7))
    for x, colour in ((18, "#7a3b12"), (23, "#111111"), (28, "#111111"), (38, "#c8a03c")):
        s.add(rect(x, 3.7, 2.6, 12.6, colour, stroke=None))
    sheen(s, 14, 5, 30, 2.2, rx=1, opacity=0.45)
    end_eyelets(s, 10, r=2.2)


@picture("resistance_wire", (70, 22))
def resistance_wire(s):
    s.add(rect(0.5, 4.5, 69, 14, s.g("wood"), rx=3, sw=0.7))
    sheen(s, 2, 5.5, 66, 2, rx=1, opacity=0.25)
    # A coiled nichrome wire stretched between the posts.
    d = "M 11 12"
    for k in range(22):
        x = 12 + k * 2.1
        d += f" C {f(x)} 7.5 {f(x + 2.1)} 7.5 {f(x + 2.1)} 12"
    s.add(path(d, stroke="#6e747b", sw=1.3))
    s.add(path(d, stroke="#e3e6ea", sw=0.45))
    post(s, *terminal(70, 22, -28, 1), r=4.3)
    post(s, *terminal(70, 22, 27, 1), r=4.3)


@picture("resistance_box", (86, 64))
def resistance_box(s):
    s.add(rect(0.5, 0.5, 85, 63, s.g("wood"), rx=4, sw=0.8))
    s.add(rect(10, 3, 73, 58, s.g("bakelite"), rx=3, sw=0.7))
    for (x, y, label) in ((30, 18, "×1000"), (62, 18, "×100"), (30, 46, "×10"), (62, 46, "×1")):
        for k in range(10):
            px_, py_ = polar(x, y, 10.5, 90 - k * 36)
            s.add(text(px_, py_ + 1.4, str(k), 3.6, fill="#f2f2f2"))
        s.add(circle(x, y, 7.2, s.g("black_cap"), sw=0.6))
        s.add(rect(x - 1.1, y - 7, 2.2, 14, "#3a3c40", stroke=None))
        s.add(line(x, y - 6.5, x, y - 3, stroke="#ffffff", sw=1.1))
        s.add(text(x, y + 13.6 if y < 30 else y - 11.4, label, 3.6, fill="#e9d9a0"))
    post(s, *terminal(86, 64, -39, -14), r=4.2, cap="red")
    post(s, *terminal(86, 64, -39, 16), r=4.2, cap="black")


# ---------------------------------------------------------------- sources

@picture("dry_cell", (84, 26))
def dry_cell(s):
    s.add(rect(0, 4, 5, 18, s.g("steel"), rx=1, sw=0.6))                      # negative end plate
    s.add(rect(4, 1.5, 73, 23, s.g("blue_jacket"), rx=3, sw=0.8))
    s.add(rect(60, 1.6, 17, 22.8, s.g("steel"), rx=3, stroke=None))
    s.add(rect(60, 1.5, 2.5, 23, "#e6e9ec", stroke=None))
    s.add(rect(76, 8, 8, 10, s.g("steel"), rx=2, sw=0.6))                     # positive cap
    sheen(s, 6, 4, 68, 3.2, rx=1.5, opacity=0.35)
    s.add(text(68.5, 17, "+", 10, fill="#20252b", weight="bold"))
    s.add(text(12, 16.6, "−", 10, fill="#ffffff", weight="bold"))
    s.add(text(35, 16.2, "1.5V", 8, fill="#ffffff", weight="bold"))


@picture("accumulator", (80, 76))
def accumulator(s):
    s.add(rect(2, 16, 76, 59, s.g("dark_case"), rx=3, sw=0.8))
    s.add(rect(1, 11, 78, 8, s.g("bakelite"), rx=2, sw=0.7))
    for x in (28, 40, 52):
        s.add(ellipse(x, 12, 3.4, 1.8, s.g("black_cap"), sw=0.5))
    sheen(s, 6, 26, 68, 30, rx=2, opacity=0.07)
    s.add(rect(8, 58, 64, 12, "#d7b03a", rx=1.5, sw=0.5))
    for x in (20, 40, 60):
        s.add(rect(x - 6, 61.5, 12, 5, "#1d1e22", rx=1, stroke=None, opacity=0.8))
    s.add(text(8, 32, "−", 11, fill="#f1f1f1", weight="bold"))
    s.add(text(64, 32, "+", 11, fill="#ff6a5c", weight="bold"))
    x1, y1 = terminal(80, 76, -32, -37)
    x2, y2 = terminal(80, 76, 24, -32)
    standing_post(s, x1, y1, 12.5, r=4.4, cap="black")
    standing_post(s, x2, y2, 12.5, r=4.4, cap="red")


def cell_in_holder(s, x, y, length, height):
    s.add(rect(x, y, length, height, s.g("blue_jacket"), rx=2.5, sw=0.6))
    s.add(rect(x + length - 5, y, 5, height, s.g("steel"), rx=2, stroke=None))
    sheen(s, x + 2, y + 2, length - 6, 2.4, rx=1, opacity=0.35)


@picture("dry_cell_pack", (94, 36))
def dry_cell_pack(s):
    s.add(rect(0.5, 3, 93, 30, s.g("bakelite"), rx=3, sw=0.8))
    for k in range(4):
        cell_in_holder(s, 5 + k * 21.2, 8, 20, 20)
    s.add(rect(0, 15, 4.5, 6, s.g("steel"), sw=0.5))
    s.add(rect(89.5, 15, 4.5, 6, s.g("steel"), sw=0.5))
    s.add(text(6, 7.2, "−", 6, fill="#ffffff", weight="bold"))
    s.add(text(88, 7.6, "+", 6, fill="#ff7a6c", weight="bold"))


@picture("accumulator_pack", (100, 98))
def accumulator_pack(s):
    depth = 14  # the top seen from the front left: its back edge 14 px right and 26 px up
    top_front, top_back = 30, 4
    front = f"M 2 {top_front} L 84 {top_front} L 84 96 L 2 96 Z"
    side = f"M 84 {top_front} L {84 + depth} {top_back} L {84 + depth} 70 L 84 96 Z"
    top = f"M 2 {top_front} L {2 + depth} {top_back} L {84 + depth} {top_back} L 84 {top_front} Z"
    s.add(path(front, fill=s.g("dark_case")))
    s.add(path(side, fill="#1f2024"))
    s.add(path(top, fill=s.g("bakelite")))
    for k in range(3):
        x = 6 + k * 26.5
        sheen(s, x, 38, 22, 52, rx=2, opacity=0.06)
        cx, cy = 16 + k * 26.5 + 7, 17
        s.add(ellipse(cx, cy, 3.6, 1.9, s.g("black_cap"), sw=0.5))
    for k in range(2):  # lead links between the cells
        x = 24 + k * 26.5
        s.add(path(f"M {f(x)} 22 L {f(x + 12)} 14", stroke="#8d9096", sw=2.4))
    s.add(text(9, 48, "−", 11, fill="#f1f1f1", weight="bold"))
    s.add(text(75, 48, "+", 11, fill="#ff6a5c", weight="bold"))
    s.add(rect(10, 74, 66, 13, "#d7b03a", rx=1.5, sw=0.5))
    for x in (23, 43, 63):
        s.add(rect(x - 6, 78, 12, 5, "#1d1e22", rx=1, stroke=None, opacity=0.8))
    x1, y1 = terminal(100, 98, -35, -27)
    x2, y2 = terminal(100, 98, 30, -42)
    standing_post(s, x1, y1, y1 + 8, r=4.2, cap="black")
    standing_post(s, x2, y2, y2 + 8, r=4.2, cap="red")


@picture("battery_9v", (40, 80))
def battery_9v(s):
    s.add(rect(4, 12, 32, 67, s.g("bakelite_h"), rx=3, sw=0.8))
    s.add(rect(4, 40, 32, 26, s.g("red_body"), stroke=None))
    s.add(rect(3, 9, 34, 7, s.g("steel_h"), rx=2, sw=0.6))
    s.add(text(20, 57, "9V", 12, fill="#ffffff", weight="bold"))
    sheen(s, 6, 14, 3, 62, rx=1.5, opacity=0.25)
    x1, y1 = terminal(40, 80, -8, -34)
    x2, y2 = terminal(40, 80, 8, -34)
    hexagon = " ".join(f"{f(x1 + 5 * math.cos(math.radians(60 * k)))},{f(y1 + 2.2 + 3.6 * math.sin(math.radians(60 * k)))}"
                       for k in range(6))
    s.add(rect(x1 - 4.5, y1 + 1, 9, 7, s.g("steel_h"), sw=0.5))
    s.add(f'<polygon points="{hexagon}" fill="{s.g("steel_radial")}" stroke="{OUTLINE}" stroke-width="0.6"/>')
    s.add(rect(x2 - 3.4, y2, 6.8, 8, s.g("steel_h"), rx=1, sw=0.5))
    s.add(ellipse(x2, y2, 3.4, 1.6, s.g("steel_radial"), sw=0.5))
    s.add(text(x1, 25, "−", 7, fill="#ffffff", weight="bold"))
    s.add(text(x2, 25, "+", 7, fill="#ffffff", weight="bold"))


@picture("power_supply", (82, 72))
def power_supply(s):
    s.add(rect(2, 10, 78, 61, s.g("grey_case"), rx=4, sw=0.8))
    s.add(rect(6, 16, 70, 51, "#2f3238", rx=3, sw=0.6))
    # The voltage knob with its scale.
    for k in range(11):
        a = 225 - k * 27
        x1, y1 = polar(41, 42, 15, a)
        x2, y2 = polar(41, 42, 17.5 if k % 5 else 19, a)
        s.add(line(x1, y1, x2, y2, stroke="#e7e7e7", sw=0.7))
    s.add(circle(41, 42, 11, s.g("black_cap"), sw=0.7))
    s.add(circle(41, 42, 8, s.g("bakelite"), stroke="#0d0d0f", sw=0.5))
    s.add(line(41, 42, 35, 36, stroke="#f5f5f5", sw=1.3))
    s.add(circle(15, 60, 3, s.g("red_cap"), sw=0.5))                          # pilot light
    s.add(rect(60, 56, 12, 7, s.g("bakelite"), rx=1.5, sw=0.5))                # the mains switch
    s.add(rect(61.5, 57.2, 5, 4.6, "#e9e9e9", rx=1, stroke=None))
    s.add(text(14, 24, "−", 8, fill="#e5e5e5", weight="bold"))
    s.add(text(68, 24, "+", 8, fill="#ff7a6c", weight="bold"))
    x1, y1 = terminal(82, 72, -31, -34)
    x2, y2 = terminal(82, 72, 27, -34)
    standing_post(s, x1, y1, 11.5, r=4.4, cap="black")
    standing_post(s, x2, y2, 11.5, r=4.4, cap="red")


# ---------------------------------------------------------------- lamps

BULB_GLOW = {  # level: (glow half width, glow opacity, filament colour, glass tint opacity)
    2: (9, 0.30, "#b23a18", 0.00), 3: (10, 0.42, "#d5521b", 0.06), 4: (11, 0.52, "#ee7a22", 0.10),
    5: (12.5, 0.62, "#ff9a2e", 0.15), 6: (14, 0.70, "#ffb640", 0.2), 7: (15, 0.78, "#ffcc5a", 0.26),
    8: (16.5, 0.85, "#ffdd7a", 0.32), 9: (18, 0.92, "#ffeaa0", 0.4), 10: (19.5, 1.0, "#fff6d2", 0.5),
}


@picture("bulb", (40, 42))
def bulb(s):
    s.used.add("glass")
    glow_defs = []
    for level, (radius, opacity, colour, tint) in BULB_GLOW.items():
        glow_defs.append(f'<radialGradient id="glow{level}" cx="0.5" cy="0.5" r="0.5">'
                         f'<stop offset="0" stop-color="#fffbe6" stop-opacity="{opacity}"/>'
                         f'<stop offset="0.35" stop-color="#ffd75a" stop-opacity="{opacity * 0.8:.2f}"/>'
                         f'<stop offset="1" stop-color="#ffb020" stop-opacity="0"/></radialGradient>')
    s.add("<defs>" + "".join(glow_defs) + "</defs>")
    # Holder: a porcelain base with a post on each side.
    s.add(rect(0.5, 27.5, 39, 13.5, s.g("porcelain"), rx=3, sw=0.7))
    s.add(ellipse(20, 28.5, 12, 3, s.g("ivory_side"), sw=0.6))
    lead(s, 7, 33, 14, 31, sw=1)
    lead(s, 33, 33, 26, 31, sw=1)
    # Screw base.
    s.add(rect(13.5, 19, 13, 9, s.g("steel_h"), rx=1.5, sw=0.6))
    for y in (21, 23.5, 26):
        s.add(line(13.8, y, 26.2, y - 1.2, stroke="#5d636b", sw=0.6))
    # Glass globe.
    globe = "M 14.2 19.5 C 8 15.5 6.8 10.5 8.2 7 C 10 2.2 14.5 0.8 20 0.8 C 25.5 0.8 30 2.2 31.8 7 C 33.2 10.5 32 15.5 25.8 19.5 Z"
    for level, (radius, opacity, colour, tint) in BULB_GLOW.items():
        # The glow fades out inside the picture, which ends 10 px above the filament.
        s.add(ellipse(20, 10.5, radius, min(10.5, 4 + radius * 0.45), f"url(#glow{level})", stroke=None),
              variant=f"level{level}")
        if tint:
            s.add(path(globe, fill="#ffe9a0", stroke=None, opacity=tint), variant=f"level{level}")
    s.add(path(globe, fill="#d9c7a0", stroke=None, opacity=0.55), variant="burnt")
    s.add(path(globe, fill=s.g("glass"), stroke="#7d8792", sw=0.7))
    # Supports and the filament.
    s.add(line(17.5, 19, 16.5, 10, stroke="#70757c", sw=0.7))
    s.add(line(22.5, 19, 23.5, 10, stroke="#70757c", sw=0.7))
    filament = "M 16.5 10 L 17.5 8 L 18.5 10 L 19.5 8 L 20.5 10 L 21.5 8 L 22.5 10 L 23.5 10"
    s.add(path(filament, stroke="#55595f", sw=0.8), variant="level1")
    for level, (radius, opacity, colour, tint) in BULB_GLOW.items():
        s.add(path(filament, stroke=colour, sw=1.0), variant=f"level{level}")
    s.add(path("M 16.5 10 L 17.5 8 L 18.5 10 L 19 9", stroke="#3a3c40", sw=0.8), variant="burnt")
    s.add(path("M 21 9.2 L 21.5 8 L 22.5 10 L 23.5 10", stroke="#3a3c40", sw=0.8), variant="burnt")
    s.add(path("M 14 4 C 17 2.8 23 2.8 26 4.4 C 22 4 17 4 14 5.5 Z", fill="#4a3b2a", stroke=None, opacity=0.55),
          variant="burnt")
    s.add(path("M 11 6 C 12 3.6 14 2.6 16 2.3", stroke="#ffffff", sw=1.2, opacity=0.8))
    post(s, 3, 33, r=2.9)
    post(s, 37, 33, r=2.9)


SIGNAL_COLOURS = {
    "red": ("#ff3b2b", "#ffd0c8"), "orange": ("#ff8c1a", "#ffe0b8"), "yellow": ("#ffe21a", "#fff8c8"),
    "green": ("#2fdc4a", "#d0ffd6"), "cyan": ("#20e0e0", "#d0ffff"), "blue": ("#3a6cff", "#d8e2ff"),
    "purple": ("#b44cff", "#efd8ff"),
}


@picture("signal_lamp", (82, 38))
def signal_lamp(s):
    defs = []
    for name, (colour, light) in SIGNAL_COLOURS.items():
        defs.append(f'<radialGradient id="lens_{name}" cx="0.5" cy="0.5" r="0.5" fx="0.4" fy="0.35">'
                    f'<stop offset="0" stop-color="#ffffff"/><stop offset="0.3" stop-color="{light}"/>'
                    f'<stop offset="0.75" stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0.85"/>'
                    f'</radialGradient><radialGradient id="halo_{name}" cx="0.5" cy="0.5" r="0.5">'
                    f'<stop offset="0.55" stop-color="{colour}" stop-opacity="0.55"/>'
                    f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
    defs.append('<radialGradient id="lens_off" cx="0.5" cy="0.5" r="0.5" fx="0.4" fy="0.35">'
                '<stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="#d9dcdf"/>'
                '<stop offset="1" stop-color="#9aa0a6"/></radialGradient>')
    s.add("<defs>" + "".join(defs) + "</defs>")
    lead(s, 0, 19, 20, 19)
    lead(s, 62, 19, 82, 19)
    s.add(rect(17, 21, 48, 15, s.g("bakelite"), rx=3, sw=0.7))
    for name in SIGNAL_COLOURS:
        s.add(circle(41, 17, 17, f"url(#halo_{name})", stroke=None), variant=name)
    s.add(circle(41, 17, 12.5, s.g("steel_radial"), sw=0.7))
    s.add(circle(41, 17, 9.6, "url(#lens_off)", sw=0.6))
    for name in SIGNAL_COLOURS:
        s.add(circle(41, 17, 9.6, f"url(#lens_{name})", sw=0.6), variant=name)
    s.add(path("M 35 12.5 C 36.5 10.2 38.8 9.2 41 9.2", stroke="#ffffff", sw=1.3, opacity=0.8))
    end_eyelets(s, 19, r=2.4)


@picture("bell", (86, 90))
def bell(s):
    s.add(rect(1, 1, 84, 88, s.g("wood"), rx=5, sw=0.8))
    sheen(s, 3, 3, 80, 3, rx=1.5, opacity=0.25)
    x1, y1 = terminal(86, 90, -28, -38)
    x2, y2 = terminal(86, 90, 30, -38)
    # Wires from the posts to the coils.
    s.add(path(f"M {f(x1)} {f(y1)} C 20 20 26 22 31 26", stroke="#b8602a", sw=1.2))
    s.add(path(f"M {f(x2)} {f(y2)} C 66 20 60 22 55 26", stroke="#b8602a", sw=1.2))
    # The electromagnet: two coils on an iron yoke.
    s.add(rect(28, 16, 30, 5, s.g("iron"), rx=1, sw=0.6))
    for x in (29, 45):
        s.add(rect(x, 20, 12, 22, s.g("copper_h"), rx=2, sw=0.6))
        for y in range(23, 41, 3):
            s.add(line(x + 0.5, y, x + 11.5, y + 1, stroke="#7c3f17", sw=0.4, opacity=0.7))
    # Gong.
    s.add(ellipse(43, 73, 19, 14, s.g("brass"), sw=0.8))
    s.add(ellipse(43, 73, 12, 8.5, "none", stroke="#7a5516", sw=0.6, opacity=0.6))
    s.add(circle(43, 73, 2.2, s.g("steel_radial"), sw=0.5))
    # Armature, spring and hammer: at rest off the gong, ringing on it.
    for state, angle in (("!ringing", 0), ("ringing", -9)):
        arm = (f'<g transform="rotate({angle} 62 44)">'
               + rect(26, 42.5, 36, 4, s.g("iron"), rx=1, sw=0.6)
               + line(30, 46, 30, 58, stroke="#5d636b", sw=1.6)
               + circle(30, 59.5, 3.6, s.g("steel_radial"), sw=0.6) + "</g>")
        s.add(arm, variant=state)
    s.add(rect(60, 40, 6, 9, s.g("brass_side"), rx=1, sw=0.5))
    sound = ('<g stroke="#c0392b" stroke-width="1.2" fill="none" stroke-linecap="round">'
             '<path d="M 16 64 Q 12 72 16 80"/><path d="M 11 61 Q 5 72 11 83"/>'
             '<path d="M 70 64 Q 74 72 70 80"/><path d="M 75 61 Q 81 72 75 83"/></g>')
    s.add(sound, variant="ringing")
    post(s, x1, y1, r=4.4)
    post(s, x2, y2, r=4.4)


# ---------------------------------------------------------------- switches, fuse, diode, lead

def knife_blade(s, hinge, end, handle_length=10):
    """A copper blade from the hinge to `end`, its black handle beyond."""
    (hx, hy), (ex, ey) = hinge, end
    length = math.hypot(ex - hx, ey - hy)
    ux, uy = (ex - hx) / length, (ey - hy) / length
    angle = math.degrees(math.atan2(uy, ux))
    g = (f'<g transform="translate({f(hx)} {f(hy)}) rotate({f(angle)})">'
         + rect(-2, -2.2, length + 2, 4.4, s.g("copper"), rx=1.2, sw=0.6)
         + rect(length - 1, -3.4, handle_length, 6.8, s.g("bakelite"), rx=3, sw=0.6)
         + rect(0, -1.6, length - 2, 1, "#ffffff", stroke=None, opacity=0.4) + "</g>")
    s.add(g)


def jaw(s, x, y):
    s.add(rect(x - 3.5, y - 5, 7, 10, s.g("copper"), rx=1, sw=0.6))
    s.add(rect(x - 1, y - 5.5, 2, 11, "#5a2d10", stroke=None, opacity=0.6))


@picture("single_pole_switch", (94, 56))
def single_pole_switch(s):
    s.add(rect(2, 27, 90, 27, s.g("porcelain"), rx=4, sw=0.8))
    s.add(rect(4, 50, 86, 3, s.g("ivory_side"), rx=1.5, stroke=None))
    x1, y1 = terminal(94, 56, -36, 16)
    x2, y2 = terminal(94, 56, 33, 16)
    s.add(rect(x1, 36, 14, 6, s.g("copper"), sw=0.5))
    s.add(rect(62, 36, x2 - 62, 6, s.g("copper"), sw=0.5))
    s.add(rect(22, 33.5, 7, 9, s.g("brass_side"), rx=1, sw=0.6))               # hinge block
    jaw(s, 66, 38)
    # Open: the blade stands up from its hinge; closed: it lies in the jaw.
    for state, end in (("!closed", (56, 5)), ("closed", (70, 38))):
        s.grouped(state, lambda end=end: knife_blade(s, (25.5, 38), end, 13))
    s.add(circle(25.5, 38, 2, s.g("steel_radial"), sw=0.5))
    post(s, x1, y1, r=4.6)
    post(s, x2, y2, r=4.6)


@picture("double_throw_switch", (106, 68))
def double_throw_switch(s):
    s.add(rect(1, 24, 104, 43, s.g("porcelain"), rx=4, sw=0.8))
    s.add(rect(3, 62, 100, 3, s.g("ivory_side"), rx=1.5, stroke=None))
    t1 = terminal(106, 68, -48, 9)
    common = terminal(106, 68, 0, 27)
    t2 = terminal(106, 68, 46, 9)
    s.add(rect(t1[0], t1[1] - 3, 24 - t1[0], 6, s.g("copper"), sw=0.5))
    s.add(rect(84, t2[1] - 3, t2[0] - 84, 6, s.g("copper"), sw=0.5))
    s.add(rect(common[0] - 3, 46, 6, common[1] - 46, s.g("copper"), sw=0.5))
    s.add(rect(49.5, 38.5, 7, 9, s.g("brass_side"), rx=1, sw=0.6))
    jaw(s, 26, 43)
    jaw(s, 82, 43)
    for state, end in (("neither", (76, 14)), ("left", (24, 43)), ("right", (82, 43))):
        s.grouped(state, lambda end=end: knife_blade(s, (53, 43), end, 11))
    s.add(circle(53, 43, 2, s.g("steel_radial"), sw=0.5))
    post(s, *t1, r=4.4)
    post(s, *common, r=4.4)
    post(s, *t2, r=4.4)


@picture("fuse", (68, 14))
def fuse(s):
    s.add(rect(11, 2.5, 46, 9, "#dfe9f2", rx=3, sw=0.6, opacity=0.9))
    s.add(line(13, 7, 33, 7, stroke="#8a8f96", sw=0.7), variant="blown")
    s.add(line(35, 7, 55, 7, stroke="#8a8f96", sw=0.7), variant="blown")
    s.add(line(13, 7, 55, 7, stroke="#8a8f96", sw=0.7), variant="!blown")
    s.add(ellipse(34, 7, 6, 3.6, "#2e2620", stroke=None, opacity=0.55), variant="blown")
    s.add(circle(32.8, 7, 0.9, "#8a8f96", stroke=None), variant="blown")
    s.add(circle(35.2, 7, 0.9, "#8a8f96", stroke=None), variant="blown")
    s.add(rect(11, 2.5, 46, 9, s.g("glass_v"), rx=3, stroke="#7d8792", sw=0.6))
    for x in (1.5, 55.5):
        s.add(rect(x, 1.5, 11, 11, s.g("steel"), rx=1.6, sw=0.6))
        s.add(line(x + 2.5, 2, x + 2.5, 12, stroke="#6b727a", sw=0.5))


@picture("diode", (66, 16))
def diode(s):
    lead(s, 9, 8, 23, 8)
    lead(s, 43, 8, 58, 8)
    s.add(rect(22, 3, 22, 10, s.g("epoxy"), rx=2.5, sw=0.6))
    s.add(rect(37.5, 3.1, 3.5, 9.8, s.g("steel"), stroke=None))
    sheen(s, 23.5, 4.2, 19, 1.6, rx=0.8, opacity=0.3)
    eyelet(s, *terminal(66, 16, -26, 0))
    eyelet(s, *terminal(66, 16, 28, 0))


@picture("lead_wire", (84, 12))
def lead_wire(s):
    s.add(path("M 12 6 C 30 10.5 54 10.5 72 6", stroke="#5d150f", sw=3.2))
    s.add(path("M 12 6 C 30 10.5 54 10.5 72 6", stroke="#d8352a", sw=2.2))
    s.add(path("M 13 5.2 C 30 9.4 54 9.4 71 5.2", stroke="#ff9a8e", sw=0.6, opacity=0.8))
    for sleeve, tip in ((3, 0), (71, 80)):
        s.add(rect(tip, 4, 4, 4, s.g("brass_side"), rx=1.6, sw=0.5))
        s.add(rect(sleeve, 2, 10, 8, s.g("red_body"), rx=2.5, sw=0.6))
        sheen(s, sleeve + 1.5, 3, 7, 1.4, rx=0.7, opacity=0.35)


if __name__ == "__main__":
    write_pictures({**PICTURES, **meters.PICTURES, **apparatus.PICTURES}, OUT, sys.argv[1:])
