"""The meters and gauges: dial faces with real scales that agree with their needles."""
import math

from svgkit import *  # noqa: F401,F403

PICTURES, picture = registry()


def tick(svg, cx, cy, degrees, r1, r2, sw=0.7, colour="#1a1a1a"):
    x1, y1 = polar(cx, cy, r1, degrees)
    x2, y2 = polar(cx, cy, r2, degrees)
    svg.add(line(x1, y1, x2, y2, stroke=colour, sw=sw, cap="butt"))


def label(svg, cx, cy, degrees, r, content, size, fill="#1a1a1a", weight="normal"):
    x, y = polar(cx, cy, r, degrees)
    svg.add(text(x, y + size * 0.36, content, size, fill=fill, weight=weight))


def arc(svg, cx, cy, r, from_deg, to_deg, stroke="#1a1a1a", sw=0.7):
    x1, y1 = polar(cx, cy, r, from_deg)
    x2, y2 = polar(cx, cy, r, to_deg)
    large = 1 if abs(from_deg - to_deg) > 180 else 0
    svg.add(path(f"M {f(x1)} {f(y1)} A {f(r)} {f(r)} 0 {large} 1 {f(x2)} {f(y2)}", stroke=stroke, sw=sw))


def captioned_posts(s, variant, terminals, caption_y, post_y, size, r):
    """Posts with their captions above them, shown in `variant`: (x, caption, its colour, cap) each."""
    s.add("".join(text(x, caption_y, caption, size, fill=fill, weight="bold") for x, caption, fill, _ in terminals),
          variant=variant)
    s.grouped(variant, lambda: [post(s, x, post_y, r=r, cap=cap) for x, _, _, cap in terminals])


def polarity_posts(s, left, right, caption_y, post_y, size, r, plus_colour="#f1f1f1"):
    """The black − post and the red + post: − on the left, or on the right for the "forward" polarity."""
    for variant, (minus, plus) in {"!forward": (left, right), "forward": (right, left)}.items():
        captioned_posts(s, variant, [(minus, "−", "#f1f1f1", "black"), (plus, "+", plus_colour, "red")],
                        caption_y, post_y, size, r)


# ---------------------------------------------------------------- pointer meters, 120 × 108

def pointer_case(s, pivot_y):
    """Black case, cream dial window over the needle's sweep, dark terminal strip below."""
    s.add(rect(0.5, 0.5, 119, 107, s.g("bakelite"), rx=7, sw=0.9))
    s.add(rect(6, 4, 108, 76, "#101114", rx=5, stroke=None))
    s.add(rect(7.5, 5.5, 105, 73, s.g("dial_face"), rx=4, sw=0.6))
    s.add(rect(4, 84, 112, 22, "#25272b", rx=4, stroke=None))


def pointer_glass(s, pivot_y):
    """The pivot's shroud and the glass over the dial."""
    s.add(path(f"M 44 {f(pivot_y + 9.5)} A 15 13 0 0 1 74 {f(pivot_y + 9.5)} Z", fill=s.g("bakelite"), sw=0.6))
    s.add(path("M 12 8 L 40 8 L 22 76 L 10 76 Z", fill="#ffffff", stroke=None, opacity=0.16))


def linear_scale(s, cx, cy, start, span, divisions, major_every, mid_every, r=46, r_minor=52, r_major=55):
    arc(s, cx, cy, r, start, start - span, sw=0.8)
    for k in range(divisions + 1):
        a = start - span * k / divisions
        outer = r_major if k % major_every == 0 else (r_minor + 1.5 if mid_every and k % mid_every == 0 else r_minor)
        tick(s, cx, cy, a, r, outer, sw=1.0 if k % major_every == 0 else 0.6)


# The two-range meters: 0 at 143.664°, full scale at 36.336°.
TWO_RANGE_START, TWO_RANGE_SPAN = 143.664, 107.328


def two_range_meter(letter, upper, lower, posts):
    """`upper` and `lower` are the label rows, `posts` the (x, label, cap) of each terminal."""
    s = Svg(120, 108)
    cx, cy = 59, 70
    pointer_case(s, cy)
    linear_scale(s, cx, cy, TWO_RANGE_START, TWO_RANGE_SPAN, 30, 10, 5)
    s.add(path(f"M {f(polar(cx, cy, 43, 141)[0])} {f(polar(cx, cy, 43, 141)[1])} "
               f"A 43 43 0 0 1 {f(polar(cx, cy, 43, 39)[0])} {f(polar(cx, cy, 43, 39)[1])}",
               stroke="#c6cbd1", sw=1.4))
    for k, value in enumerate(upper):
        label(s, cx, cy, TWO_RANGE_START - TWO_RANGE_SPAN * k / (len(upper) - 1), 61, value, 7)
    for k, value in enumerate(lower):
        label(s, cx, cy, TWO_RANGE_START - TWO_RANGE_SPAN * k / (len(lower) - 1), 36.5, value, 6, fill="#b3261e")
    s.add(text(59, 57, letter, 13, weight="bold"))
    pointer_glass(s, cy)
    for variant, terminals in posts.items():
        captioned_posts(s, variant, [(x, caption, "#f1f1f1", cap) for x, caption, cap in terminals], 94, 104, 7, 4.3)
    return s


@picture("pointer_voltmeter")
def pointer_voltmeter():
    # Terminals: common, 3 V, 15 V at x offsets −37, 6, 33 (polarity 1) or 33, −7, −37 (2).
    return two_range_meter("V", ["0", "5", "10", "15"], ["0", "1", "2", "3"], {
        "!forward": [(23, "−", "black"), (66, "3", "red"), (93, "15", "red")],
        "forward": [(93, "−", "black"), (53, "3", "red"), (23, "15", "red")],
    })


@picture("pointer_ammeter")
def pointer_ammeter():
    # Terminals: common, 3 A, 0.6 A at x offsets −37, 33, 6 (polarity 1) or 33, −37, −8 (2).
    return two_range_meter("A", ["0", "1", "2", "3"], ["0", "0.2", "0.4", "0.6"], {
        "!forward": [(23, "−", "black"), (93, "3", "red"), (66, "0.6", "red")],
        "forward": [(93, "−", "black"), (23, "3", "red"), (52, "0.6", "red")],
    })


@picture("galvanometer", (120, 108))
def galvanometer(s):
    cx, cy = 59, 69
    pointer_case(s, cy)
    per_unit = 110.328 / 6  # degrees for every 100 µA of range factor 1
    arc(s, cx, cy, 46, 90 + 3.2 * per_unit, 90 - 3.2 * per_unit, sw=0.8)
    for k in range(-6, 7):
        a = 90 - k * per_unit / 2
        tick(s, cx, cy, a, 46, 55 if k % 2 == 0 else 51.5, sw=1.0 if k % 2 == 0 else 0.6)
        if k % 2 == 0:
            label(s, cx, cy, a, 60.5, str(abs(k // 2)), 7)
    for k in range(-30, 31):
        if k % 5:
            tick(s, cx, cy, 90 - k * per_unit / 10, 46, 49, sw=0.4)
    s.add(text(59, 56, "G", 13, weight="bold"))
    pointer_glass(s, cy)
    polarity_posts(s, 24, 94, 93, 103, 7, 4.3)


@picture("microammeter", (120, 108))
def microammeter(s):
    # The dial's numbers and unit are printed by the drawing, for the dial in use.
    cx, cy = 59, 69
    pointer_case(s, cy)
    start, span = 144.744, 107.328
    s.grouped("linear", lambda: linear_scale(s, cx, cy, start, span, 30, 10, 5, r=42, r_minor=47, r_major=50))
    # The ohm dial: 0 Ω at full deflection, ∞ at rest, half way for 25 Ω.
    group = []
    x1, y1 = polar(cx, cy, 42, 150)
    x2, y2 = polar(cx, cy, 42, 36)
    group.append(path(f"M {f(x1)} {f(y1)} A 42 42 0 0 1 {f(x2)} {f(y2)}", stroke="#1a1a1a", sw=0.8))
    for resistance, major in ((0, 1), (1, 0), (2, 0), (3, 0), (4, 0), (5, 1), (6, 0), (8, 0), (10, 1), (15, 0),
                              (20, 1), (30, 0), (40, 1), (50, 0), (70, 0), (100, 1), (200, 0), (500, 1)):
        a = 150 - 114 * 25 / (resistance + 25)
        x1, y1 = polar(cx, cy, 42, a)
        x2, y2 = polar(cx, cy, 50 if major else 46.5, a)
        group.append(line(x1, y1, x2, y2, stroke="#1a1a1a", sw=1.0 if major else 0.6, cap="butt"))
    s.add("".join(group), variant="ohm")
    s.add(path("M 34 43 A 26 26 0 0 1 84 43", stroke="#c6cbd1", sw=1.4), variant="linear ohm")
    pointer_glass(s, cy)
    s.add(text(24, 93, "+", 7, fill="#f1f1f1", weight="bold"))
    s.add(text(94, 93, "−", 7, fill="#f1f1f1", weight="bold"))
    post(s, 24, 103, r=4.3, cap="red")
    post(s, 94, 103, r=4.3, cap="black")


# ---------------------------------------------------------------- digital meters, 72 × 70

def digital_meter(letter, caption):
    s = Svg(72, 70)
    s.add(rect(0.5, 0.5, 71, 69, s.g("yellow_holster"), rx=8, sw=0.8))
    s.add(rect(4, 4, 64, 62, s.g("dark_case"), rx=5, sw=0.6))
    s.add(rect(6, 27, 60, 22, "#9aa0a8", rx=2, sw=0.5))          # bezel round the readout
    s.add(rect(7.5, 28.5, 57, 19, "#101010", rx=1, stroke=None))
    s.add(text(36, 22, letter, 15, fill="#ffffff", weight="bold"))
    s.add(text(12, 13, caption, 5, fill="#d0d3d8", anchor="start", weight="bold"))
    sheen(s, 6, 6, 60, 2, rx=1, opacity=0.15)
    polarity_posts(s, 20, 54, 57.5, 64, 6.5, 3.9, plus_colour="#ff7a6c")
    return s


@picture("digital_voltmeter")
def digital_voltmeter():
    return digital_meter("V", "DC")


@picture("digital_ammeter")
def digital_ammeter():
    return digital_meter("A", "DC")


@picture("ohmmeter")
def ohmmeter():
    return digital_meter("Ω", "OHM")


# ---------------------------------------------------------------- multimeter, 312 × 320

def ohms_angle(resistance):
    return 135 - 90 * 14.8 / (14.8 + resistance)


@picture("multimeter", (312, 320))
def multimeter(s):
    cx, cy = 144, 192  # the needle's pivot
    s.add(rect(1, 1, 310, 318, s.g("dark_case"), rx=16, sw=1))
    s.add(rect(8, 4, 296, 134, "#111215", rx=9, stroke=None))
    s.add(rect(11, 7, 290, 128, s.g("dial_face"), rx=7, sw=0.7))
    # Resistance scale, ∞ on the left, 0 on the right, 15 in the middle of the ×1 range.
    arc(s, cx, cy, 164, 135, 45, sw=0.9)
    for r in (0, 1, 2, 5, 10, 15, 20, 30, 50, 100, 200):
        a = ohms_angle(r)
        tick(s, cx, cy, a, 164, 172, sw=1.0)
        label(s, cx, cy, a, 177.5, str(r), 8, weight="bold")
    for r in (0.5, 1.5, 3, 4, 6, 7, 8, 9, 12, 25, 40, 60, 70, 80, 150, 300, 500, 1000):
        tick(s, cx, cy, ohms_angle(r), 164, 168.5, sw=0.6)
    tick(s, cx, cy, 135, 164, 172, sw=1.0)
    label(s, cx, cy, 133.2, 176, "∞", 11, weight="bold")
    s.add(text(26, 26, "Ω", 12, weight="bold"))
    # Mirror band.
    s.add(path(f"M {f(polar(cx, cy, 158, 134)[0])} {f(polar(cx, cy, 158, 134)[1])} "
               f"A 158 158 0 0 1 {f(polar(cx, cy, 158, 46)[0])} {f(polar(cx, cy, 158, 46)[1])}",
               stroke="#c3c9d0", sw=4))
    # The direct-current scale, linear, 50 divisions, three rows of numbers.
    arc(s, cx, cy, 154, 135, 45, stroke="#b3261e", sw=0.9)
    for k in range(51):
        a = 135 - 90 * k / 50
        tick(s, cx, cy, a, 154, 146 if k % 10 == 0 else (149 if k % 5 == 0 else 151), sw=1.0 if k % 5 == 0 else 0.6,
             colour="#b3261e")
    rows = ((139, ["0", "10", "20", "30", "40", "50"]), (128, ["0", "2", "4", "6", "8", "10"]),
            (117, ["0", "50", "100", "150", "200", "250"]))
    for radius, values in rows:
        for k, value in enumerate(values):
            label(s, cx, cy, 135 - 18 * k, radius, value, 7, fill="#b3261e")
    s.add(text(284, 28, "V·mA", 8, fill="#b3261e", weight="bold"))
    s.add(text(284, 38, "DC", 7, fill="#b3261e"))
    s.add(path("M 20 14 L 70 14 L 34 132 L 16 132 Z", fill="#ffffff", stroke=None, opacity=0.12))
    # Range selector: the pointer itself is drawn over the knob by the drawing.
    kx, ky = 144, 245
    s.add(circle(kx, ky, 47, "#1c1d21", sw=0.6))
    positions = ["Ω×10", "Ω×1", "100mA", "10V", "50V", "250V", "OFF", "Ω×100"]
    for p, caption in enumerate(positions):
        phi = math.radians(p * 45 + 270)
        x, y = kx + 60 * math.cos(phi), ky + 60 * math.sin(phi)
        s.add(text(x, y + 3, caption, 7.5, fill="#ff7a6c" if "V" in caption or "mA" in caption else "#f1f1f1",
                   weight="bold"))
        x1, y1 = kx + 44 * math.cos(phi), ky + 44 * math.sin(phi)
        x2, y2 = kx + 50 * math.cos(phi), ky + 50 * math.sin(phi)
        s.add(line(x1, y1, x2, y2, stroke="#f1f1f1", sw=1.2))
    s.add(circle(kx, ky, 40, s.g("steel_radial"), sw=0.8))
    s.add(circle(kx, ky, 33, "none", stroke="#8b9199", sw=0.8))
    for k in range(24):
        x1, y1 = polar(kx, ky, 37, k * 15)
        x2, y2 = polar(kx, ky, 40, k * 15)
        s.add(line(x1, y1, x2, y2, stroke="#6f767e", sw=0.8))
    # Jacks on the right.
    s.add(text(281, 248, "+", 11, fill="#ff7a6c", weight="bold"))
    s.add(text(278, 284, "COM", 7, fill="#f1f1f1", weight="bold"))
    post(s, 304, 245, r=5.2, cap="red")
    post(s, 304, 280, r=5.2, cap="black")
    screw(s, 20, 300, 3)
    screw(s, 292, 300, 3)


# ---------------------------------------------------------------- level gauge and thermometer

@picture("level_gauge", (104, 144))
def level_gauge(s):
    # 104 × 144, drawn a pixel low: the water column (x − 50 … x + 50, down to y + 70) shows through.
    s.add(rect(0.5, 26, 103, 117.5, s.g("glass"), rx=3, stroke="#7d8792", sw=0.9))
    s.add(rect(2.3, 28, 99.4, 113.5, "none", stroke="#ffffff", sw=0.8, opacity=0.5))
    for k, y in enumerate(range(40, 141, 10)):
        s.add(line(91, y, 101 if k % 5 == 0 else 97, y, stroke="#4a5a70", sw=0.6, opacity=0.8))
    sheen(s, 8, 30, 4, 108, rx=2, opacity=0.35)
    s.add(rect(0, 8, 104, 20, s.g("bakelite"), rx=3, sw=0.8))
    sheen(s, 2, 10, 100, 3, rx=1.5, opacity=0.15)
    standing_post(s, 29, 1, 9, r=4.2, cap="red")
    standing_post(s, 74, 1, 9, r=4.2, cap="black")


@picture("level_gauge_surface", (100, 12))
def level_gauge_surface(s):
    s.add(rect(0, 8.5, 100, 3.5, "#a8b6f7", stroke=None))
    s.add(ellipse(50, 8.5, 50, 3.2, "#d3dcff", stroke="#8c9be0", sw=0.6))
    s.add(ellipse(42, 8.2, 28, 1.2, "#ffffff", stroke=None, opacity=0.6))


@picture("thermometer", (106, 276))
def thermometer(s):
    # 106 × 276, drawn a pixel low: the bore (x − 21 … x − 7, down to y + 92) shows the column.
    s.add(path("M 6 1 L 82 1 Q 87 1 87 6 L 87 270 Q 87 275 82 275 L 6 275 Q 1 275 1 270 L 1 6 Q 1 1 6 1 Z "
               "M 32 12 L 32 232 L 46 232 L 46 12 Z", fill=s.g("porcelain"), sw=0.8).replace("<path", '<path fill-rule="evenodd"'))
    # Scale: 0 °C at row 222, 100 °C at row 52.
    for degrees in range(-10, 111, 2):
        y = 222 - degrees * 1.7
        if y < 30 or y > 228:
            continue
        major = degrees % 10 == 0
        s.add(line(52, y, 62 if major else 58, y, stroke="#1a1a1a", sw=0.8 if major else 0.5,
                   cap="butt"))
        if major and degrees % 20 == 0:
            s.add(text(65, y + 2.6, str(degrees), 7.5, anchor="start", weight="bold"))
    s.add(text(64, 42, "°C", 8, weight="bold", anchor="start"))
    # The glass tube, clear over its bore, and the bulb.
    s.add(path("M 27.5 18 Q 27.5 10 35.5 10 L 42.5 10 Q 50.5 10 50.5 18 L 50.5 238 L 27.5 238 Z "
               "M 32 12 L 32 232 L 46 232 L 46 12 Z", fill="#e8edf2", stroke=None).replace("<path", '<path fill-rule="evenodd"'))
    s.add(rect(27.5, 10, 23, 228, s.g("glass"), rx=8, stroke="#7d8792", sw=0.8))
    s.add(rect(32, 12, 14, 220, "none", stroke="#9aa6b2", sw=0.5))
    s.add(circle(39, 244, 14, s.g("black_cap"), stroke="#3c4046", sw=0.9))
    s.add(ellipse(34.5, 238, 4, 5.5, "#ffffff", stroke=None, opacity=0.45))
    sheen(s, 34, 14, 2.2, 214, rx=1, opacity=0.4)
    s.add(rect(30, 2.5, 18, 10, s.g("steel_h"), rx=2, sw=0.6))        # the contact screw's cap
    # Leads to the terminal blocks on the right.
    s.add(path("M 48 7 C 70 7 80 27 98 27", stroke="#b8602a", sw=1.3))
    s.add(path("M 39 258 C 40 266 70 251 98 251", stroke="#b8602a", sw=1.3))
    for y in (27, 251):
        s.add(rect(92, y - 8, 14, 16, s.g("bakelite"), rx=2, sw=0.6))
        post(s, 105, y, r=4.2)
