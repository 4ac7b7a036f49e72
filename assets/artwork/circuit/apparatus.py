"""The electromagnetic apparatus and the compound components: coil and magnet, rails and rod, the
generators' poles, the relay, the rheostat with its slider."""
import math

from svgkit import *  # noqa: F401,F403

PICTURES, picture = registry()


# ---------------------------------------------------------------- coil and magnet

@picture("coil", (90, 88))
def coil(s):
    # 90 × 88, drawn a pixel low; the magnet comes down through the opening at x 13 … 53.
    cx, top, bottom, rx, ry, inner_rx, inner_ry = 33, 10, 80, 28, 6, 21.5, 4.4
    # Terminal block and leads.
    s.add(rect(76, 3, 14, 72, s.g("bakelite"), rx=2, sw=0.6))
    s.add(path("M 60 20 C 68 20 72 12 85 12", stroke="#b8602a", sw=1.4))
    s.add(path("M 60 74 C 68 74 72 65 85 65", stroke="#b8602a", sw=1.4))
    body = (f"M {cx - rx} {top} L {cx - rx} {bottom} A {rx} {ry} 0 0 0 {cx + rx} {bottom} "
            f"L {cx + rx} {top} A {rx} {ry} 0 0 1 {cx - rx} {top} Z")
    s.add(path(body, fill=s.g("copper_h"), sw=0.8))
    for sense, variant in ((1, "!reverse"), (-1, "reverse")):
        def windings(sense=sense):
            for k in range(19):
                y = 17 + k * 3.4
                y1, y2 = (y, y + 3) if sense > 0 else (y + 3, y)
                s.add(path(f"M {cx - rx + 0.6} {f(y1)} Q {cx} {f((y1 + y2) / 2 + 4.5)} {cx + rx - 0.6} {f(y2)}",
                           stroke="#6e3312", sw=0.7, opacity=0.85))
        s.grouped(variant, windings)
    sheen(s, cx - rx + 3, top + 4, 4, bottom - top - 4, rx=2, opacity=0.28)
    s.add(path(f"M {cx - rx} {bottom} A {rx} {ry} 0 0 0 {cx + rx} {bottom}", stroke="#5a2a10", sw=1.2))
    # The rim of the opening: the back half seen through, the front half solid.
    back = (f"M {cx - rx} {top} A {rx} {ry} 0 0 1 {cx + rx} {top} L {cx + inner_rx} {top} "
            f"A {inner_rx} {inner_ry} 0 0 0 {cx - inner_rx} {top} Z")
    front = (f"M {cx - rx} {top} A {rx} {ry} 0 0 0 {cx + rx} {top} L {cx + inner_rx} {top} "
             f"A {inner_rx} {inner_ry} 0 0 1 {cx - inner_rx} {top} Z")
    s.add(path(back, fill="#e9dfc8", sw=0.6, opacity=0.45))
    s.add(path(front, fill=s.g("porcelain"), sw=0.7))
    post(s, 85, 12, r=4.1)
    post(s, 85, 65, r=4.1)


@picture("magnet", (40, 110))
def magnet(s):
    for variant, (upper, lower) in {"!reverse": ("S", "N"), "reverse": ("N", "S")}.items():
        def halves(upper=upper, lower=lower):
            colours = {"N": "red_body", "S": "blue_body"}
            s.add(rect(3, 1, 34, 54, s.g(colours[upper]), rx=3, sw=0.8))
            s.add(rect(3, 55, 34, 54, s.g(colours[lower]), rx=3, sw=0.8))
            s.add(text(20, 34, upper, 18, fill="#ffffff", weight="bold"))
            s.add(text(20, 90, lower, 18, fill="#ffffff", weight="bold"))
        s.grouped(variant, halves)
    sheen(s, 6, 3, 4, 104, rx=2, opacity=0.3)


# ---------------------------------------------------------------- rails and rod

@picture("rails", (270, 88))
def rails(s):
    # 270 × 88, drawn a pixel low: the rails lie on y − 39 and y + 40, the posts at their right ends.
    s.add(rect(1, 8, 268, 72, "#dde6ff", stroke=None, opacity=0.45))
    for variant in ("!out", "out"):
        def marks(variant=variant):
            for col in range(9):
                for row in range(3):
                    x, y = 19 + col * 29, 22 + row * 21.5
                    if variant == "out":
                        s.add(circle(x, y, 4.2, "none", stroke="#41507a", sw=1.0))
                        s.add(circle(x, y, 1.4, "#41507a", stroke=None))
                    else:
                        s.add(line(x - 3.6, y - 3.6, x + 3.6, y + 3.6, stroke="#41507a", sw=1.3))
                        s.add(line(x - 3.6, y + 3.6, x + 3.6, y - 3.6, stroke="#41507a", sw=1.3))
        s.grouped(variant, marks)
    s.add(text(7, 47, "B", 9, fill="#41507a", weight="bold", anchor="start"))
    for y in (4, 83):
        s.add(rect(0.5, y - 2.8, 268, 5.6, s.g("steel"), rx=1.5, sw=0.6))
        post(s, 261, y, r=4.2)


@picture("rod", (8, 84))
def rod(s):
    # Drawn opaque: a copper bar with steel shoes where it rides on the rails.
    s.add(rect(0, 0, 8, 84, s.g("copper_h"), stroke=None))
    s.add(rect(0, 0, 8, 6, s.g("steel_h"), stroke=None))
    s.add(rect(0, 78, 8, 6, s.g("steel_h"), stroke=None))
    s.add(rect(0.3, 0.3, 7.4, 83.4, "none", stroke="#5a2a10", sw=0.6))


# ---------------------------------------------------------------- the generators' poles

@picture("pole_n", (66, 114))
def pole_n(s):
    # At (x − 83, y − 57): the north pole on the left, its face curved round the turning coil.
    block = "M 2 16 L 41 16 A 60 60 0 0 0 41 100 L 2 100 Z"
    top = "M 2 16 L 12 6 L 50 6 L 41 16 Z"
    s.add(path(top, fill="#f0786c", sw=0.7))
    s.add(path(block, fill=s.g("red_body"), sw=0.8))
    s.add(path("M 41 16 L 50 6 L 50 24", fill="none", stroke="#7d140d", sw=0.6))
    sheen(s, 5, 20, 4, 76, rx=2, opacity=0.25)
    s.add(text(14, 64, "N", 18, fill="#ffffff", weight="bold"))


@picture("pole_s", (65, 114))
def pole_s(s):
    # At (x + 18, y − 56): the south pole on the right, in front of the coil's far side.
    block = "M 54 16 L 26 16 A 60 60 0 0 1 26 98 L 54 98 Z"
    top = "M 26 16 L 36 6 L 64 6 L 54 16 Z"
    side = "M 54 16 L 64 6 L 64 88 L 54 98 Z"
    s.add(path(top, fill="#8fa8f0", sw=0.7))
    s.add(path(side, fill="#1d3478", sw=0.7))
    s.add(path(block, fill=s.g("blue_body"), sw=0.8))
    s.add(text(44, 63, "S", 18, fill="#ffffff", weight="bold"))


# ---------------------------------------------------------------- relay

@picture("relay", (86, 58))
def relay(s):
    s.add(rect(1, 22, 84, 35, s.g("grey_case"), rx=3, sw=0.8))
    s.add(rect(3, 52, 80, 3, "#7a8088", rx=1.5, stroke=None, opacity=0.6))
    # Yoke and coil.
    s.add(rect(8.5, 10, 4.5, 38, s.g("iron"), sw=0.6))
    s.add(rect(8.5, 44, 32, 4.5, s.g("iron"), sw=0.6))
    s.add(rect(17, 21, 20, 23, s.g("copper_h"), rx=1.5, sw=0.6))
    for y in range(23, 43, 3):
        s.add(line(17.5, y, 36.5, y + 1, stroke="#7c3f17", sw=0.4, opacity=0.7))
    s.add(rect(19.5, 17, 15, 4, s.g("iron"), sw=0.5))
    # Coil leads to the posts in front.
    s.add(path("M 18 42 C 14 48 9 48 8 53", stroke="#b8602a", sw=1.1))
    s.add(path("M 36 42 C 36 47 34 49 33 53", stroke="#b8602a", sw=1.1))
    # The fixed contact and the moving spring.
    s.add(path("M 82 41 L 70 41 L 62 33", stroke="#a0622e", sw=1.6))
    s.add(circle(61, 32, 1.8, s.g("steel_radial"), sw=0.4))
    for variant, (angle, tip) in {"!closed": (-7, 24), "closed": (0, 29.5)}.items():
        def moving(angle=angle, tip=tip):
            s.add(path(f"M 82 27 L 72 27 L 60 {f(tip)}", stroke="#a0622e", sw=1.6))
            s.add(circle(60.5, tip + 0.6, 1.8, s.g("steel_radial"), sw=0.4))
            s.add(f'<g transform="rotate({angle} 11 14)">'
                  + rect(9, 13, 53, 3.6, s.g("iron"), rx=0.8, sw=0.6)
                  + rect(57.5, 16.6, 5, 7, "#f3efe4", rx=0.8, sw=0.5) + "</g>")
        s.grouped(variant, moving)
    s.add(circle(11, 14.8, 1.6, s.g("steel_radial"), sw=0.4))
    for x, y in ((8, 53), (33, 53), (82, 27), (82, 41)):
        post(s, x, y, r=3.8)


# ---------------------------------------------------------------- rheostat

@picture("rheostat", (193, 68))
def rheostat(s):
    # 193 × 68 at (x − 96, y − 34): A and B on the bar's ends, C and D below the coil's ends.
    s.add(rect(22, 48, 149, 18, s.g("bakelite"), rx=3, sw=0.8))
    for x in (26, 156):  # end plates
        s.add(rect(x, 6, 11, 52, s.g("porcelain"), rx=2, sw=0.7))
    s.add(rect(35, 29.5, 123, 17, s.g("porcelain"), rx=8, sw=0.7))
    s.add(rect(40, 30, 113, 16, s.g("copper"), stroke=None))
    for k in range(71):
        x = 40.5 + k * 1.6
        s.add(line(x, 30.2, x + 0.4, 45.8, stroke="#7c3f17", sw=0.45, opacity=0.75))
    sheen(s, 40, 32, 113, 2.5, opacity=0.3)
    s.add(path("M 41 44 L 50 53", stroke="#a0622e", sw=1.6))
    s.add(path("M 152 44 L 144 53", stroke="#a0622e", sw=1.6))
    s.add(rect(0, 8, 193, 6, s.g("steel"), rx=1, sw=0.6))
    post(s, 2, 11, r=4.4)
    post(s, 191, 11, r=4.4)
    post(s, 50, 53, r=4.4)
    post(s, 144, 53, r=4.4)


@picture("rheostat_slider", (14, 26))
def rheostat_slider(s):
    # 14 × 26 at (x + 93·f − 53, y − 30): its brush at x 7 touches the coil at C for f = 0, at D for 1.
    s.add(path("M 7 13 L 7 25", stroke="#b8762e", sw=2))
    s.add(ellipse(7, 25, 2.4, 1, s.g("steel_radial"), sw=0.4))
    s.add(rect(0.5, 0.5, 13, 14, s.g("bakelite"), rx=2, sw=0.6))
    for x in (3.5, 7, 10.5):
        s.add(line(x, 2, x, 6, stroke="#6a6d73", sw=0.8))
    sheen(s, 1, 7.5, 12, 1.5, opacity=0.2)
