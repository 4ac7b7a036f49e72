"""Writes the window artwork of the mechanics lab: creation palette, toolbar, cursor, about picture.

One style for all: 48-px palette pictures and 24-px toolbar icons on a transparent ground, a dark
slate outline of even weight, and the lab's own colours (the orange ball, red and blue charges, wood,
field blue and green). Run it after a change: python3 make_artwork.py
"""
import math
import os

INK = "#24313f"      # outlines
SOFT = "#5d6b7a"     # secondary lines
FIELD = "#2f6fd6"    # electric field
MAGNET = "#2e9a55"   # magnetic field
CHARGE_POS = "#d8362d"
AMBER = "#e7a21e"

DEFS = {
    "ball": '<radialGradient id="ball" cx="0.36" cy="0.32" r="0.72"><stop offset="0" stop-color="#fff4cf"/>'
            '<stop offset="0.35" stop-color="#f5a733"/><stop offset="1" stop-color="#8c4b08"/></radialGradient>',
    "ball2": '<radialGradient id="ball2" cx="0.36" cy="0.32" r="0.72"><stop offset="0" stop-color="#e2f0ff"/>'
             '<stop offset="0.35" stop-color="#4d8fe6"/><stop offset="1" stop-color="#123f86"/></radialGradient>',
    "plus": '<radialGradient id="plus" cx="0.36" cy="0.32" r="0.72"><stop offset="0" stop-color="#ffd6d2"/>'
            '<stop offset="0.4" stop-color="#e0403a"/><stop offset="1" stop-color="#741210"/></radialGradient>',
    "planet": '<radialGradient id="planet" cx="0.36" cy="0.32" r="0.75"><stop offset="0" stop-color="#f3e3c6"/>'
              '<stop offset="0.45" stop-color="#a7774e"/><stop offset="1" stop-color="#4a2c17"/></radialGradient>',
    "wood": '<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ecc48b"/>'
            '<stop offset="0.55" stop-color="#cd9353"/><stop offset="1" stop-color="#9a6432"/></linearGradient>',
    "wood_side": '<linearGradient id="wood_side" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#eec999"/>'
                 '<stop offset="1" stop-color="#b07540"/></linearGradient>',
    "steel": '<linearGradient id="steel" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f4f6f8"/>'
             '<stop offset="0.5" stop-color="#b9c0c8"/><stop offset="1" stop-color="#6c747d"/></linearGradient>',
    "steel_r": '<radialGradient id="steel_r" cx="0.38" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/>'
               '<stop offset="0.55" stop-color="#b7bec6"/><stop offset="1" stop-color="#5f6770"/></radialGradient>',
    "efield": '<linearGradient id="efield" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e6efff"/>'
              '<stop offset="1" stop-color="#c5d8fb"/></linearGradient>',
    "bfield": '<linearGradient id="bfield" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e7f7ea"/>'
              '<stop offset="1" stop-color="#c3e8cb"/></linearGradient>',
    "liquid": '<linearGradient id="liquid" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe7a8"/>'
              '<stop offset="1" stop-color="#f0be4a"/></linearGradient>',
    "paper": '<linearGradient id="paper" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
             '<stop offset="1" stop-color="#e8edf3"/></linearGradient>',
    "screen": '<linearGradient id="screen" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1d3153"/>'
              '<stop offset="1" stop-color="#0b1528"/></linearGradient>',
    "green_btn": '<linearGradient id="green_btn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6fd37e"/>'
                 '<stop offset="1" stop-color="#23883a"/></linearGradient>',
    "red_btn": '<linearGradient id="red_btn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f27a6f"/>'
               '<stop offset="1" stop-color="#b3261c"/></linearGradient>',
    "amber_btn": '<linearGradient id="amber_btn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd36a"/>'
                 '<stop offset="1" stop-color="#d08a0c"/></linearGradient>',
    "blue_btn": '<linearGradient id="blue_btn" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fb2f7"/>'
                '<stop offset="1" stop-color="#2a62c4"/></linearGradient>',
    "folder": '<linearGradient id="folder" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd98a"/>'
              '<stop offset="1" stop-color="#e3a43a"/></linearGradient>',
}


class Picture:
    def __init__(self, size, height=None):
        self.w = size
        self.h = height if height is not None else size
        self.parts = []

    def add(self, *texts):
        self.parts.extend(texts)
        return self

    def svg(self):
        body = "\n".join(self.parts)
        used = [DEFS[k] for k in DEFS if f"url(#{k})" in body]
        defs = "<defs>" + "".join(used) + "</defs>\n" if used else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{defs}{body}\n</svg>\n')


def line(x1, y1, x2, y2, colour=INK, width=2.2, extra=""):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" {extra}/>')


def path(d, fill="none", stroke=INK, width=2.2, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" {extra}/>')


def circle(cx, cy, r, fill="none", stroke=INK, width=2.0):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>'


def rect(x, y, w, h, fill="none", stroke=INK, width=2.0, rx=0):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linejoin="round"/>')


def text(x, y, t, size, fill=INK, weight="bold", anchor="middle", family="DejaVu Sans"):
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="{anchor}">{t}</text>')


def arrow(x1, y1, x2, y2, colour=INK, width=2.2, head=5.5):
    a = math.atan2(y2 - y1, x2 - x1)
    bx, by = x2 - head * math.cos(a), y2 - head * math.sin(a)
    px, py = math.sin(a) * head * 0.55, -math.cos(a) * head * 0.55
    tip = f"M{x2:.2f},{y2:.2f} L{bx + px:.2f},{by + py:.2f} L{bx - px:.2f},{by - py:.2f} Z"
    return line(x1, y1, bx, by, colour, width) + path(tip, colour, colour, 1.0)


def ball(cx, cy, r, gradient="ball"):
    return (f'<ellipse cx="{cx}" cy="{cy + r * 0.95}" rx="{r * 0.8}" ry="{r * 0.18}" fill="#000" opacity="0.12"/>'
            + circle(cx, cy, r, f"url(#{gradient})", INK, 1.6))


def ceiling(x1, x2, y):
    hatch = "".join(line(x, y - 5, x + 5, y, SOFT, 1.4) for x in range(int(x1), int(x2) - 2, 5))
    return hatch + line(x1, y, x2, y, INK, 2.4)


def zigzag(x1, y1, x2, y2, turns=6, amp=4.0):
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    nx, ny = -uy, ux
    lead = length * 0.12
    pts = [(x1, y1), (x1 + ux * lead, y1 + uy * lead)]
    step = (length - 2 * lead) / (2 * turns)
    for i in range(1, 2 * turns):
        s = lead + i * step
        side = amp if i % 2 else -amp
        pts.append((x1 + ux * s + nx * side, y1 + uy * s + ny * side))
    pts += [(x2 - ux * lead, y2 - uy * lead), (x2, y2)]
    return path("M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts), width=1.9)


def plank(x, y, w, h):
    grain = "".join(path(f"M{x + 3},{y + h * f:.1f} Q{x + w / 2},{y + h * f - 1.2:.1f} {x + w - 3},{y + h * f:.1f}",
                         stroke="#a8703b", width=0.8) for f in (0.35, 0.68))
    return rect(x, y, w, h, "url(#wood)", INK, 1.6, 1.5) + grain


# ---------------------------------------------------------------- creation palette (48 × 48)

def palette():
    P = {}
    P["select"] = Picture(48).add(
        path("M14,8 L14,37 L21.5,30 L26.5,41 L31.5,38.8 L26.5,28 L36.5,28 Z", "#ffffff", INK, 2.2))
    P["ball"] = Picture(48).add(
        path("M6,40 Q18,10 40,14", stroke=SOFT, width=1.6, extra='stroke-dasharray="2.5 3.5"'),
        ball(22, 26, 11), arrow(30, 18, 43, 10, FIELD, 2.2))
    P["slider"] = Picture(48).add(plank(3, 31, 42, 7), rect(15, 18, 18, 13, "url(#wood_side)", INK, 1.6, 1.5),
                                  arrow(34, 24.5, 45, 24.5, FIELD, 2.0, 5))
    P["plank"] = Picture(48).add(plank(3, 20, 42, 10), line(3, 36, 45, 36, SOFT, 1.4, 'stroke-dasharray="3 3"'))
    P["incline"] = Picture(48).add(
        path("M4,40 L44,40 L44,12 Z", "url(#wood_side)", INK, 2.0),
        path("M36,40 A8,8 0 0 0 34.6,35.4", stroke=SOFT, width=1.4),
        path("M14,33.5 L40,16.5", stroke="#a8703b", width=0.9))
    field_lines = "".join(arrow(24 + 14 * math.cos(a), 24 + 14 * math.sin(a), 24 + 21.5 * math.cos(a),
                                24 + 21.5 * math.sin(a), CHARGE_POS, 1.8, 4.5)
                          for a in [i * math.pi / 4 for i in range(8)])
    P["point_charge"] = Picture(48).add(field_lines, ball(24, 24, 10, "plus"),
                                        line(19, 24, 29, 24, "#ffffff", 2.6), line(24, 19, 24, 29, "#ffffff", 2.6))
    converging = "".join(arrow(24 + 22 * math.cos(a), 24 + 22 * math.sin(a), 24 + 15 * math.cos(a),
                               24 + 15 * math.sin(a), SOFT, 1.7, 4.2)
                         for a in [math.pi / 4 + i * math.pi / 2 for i in range(4)])
    P["gravity_centre"] = Picture(48).add(converging, ball(24, 24, 11, "planet"), text(24, 28.5, "M", 12, "#ffffff"))
    efield = rect(5, 7, 38, 34, "url(#efield)", FIELD, 1.8, 3) + "".join(
        arrow(10, y, 38, y, FIELD, 2.0, 5) for y in (15, 24, 33))
    P["e_field"] = Picture(48).add(efield)
    crosses = ""
    for cx in (14, 24, 34):
        for cy in (15, 24, 33):
            crosses += line(cx - 3, cy - 3, cx + 3, cy + 3, MAGNET, 2.0) + line(cx - 3, cy + 3, cx + 3, cy - 3, MAGNET, 2.0)
    P["b_field"] = Picture(48).add(rect(5, 7, 38, 34, "url(#bfield)", MAGNET, 1.8, 3), crosses)
    waves = "".join(path(f"M8,{y} q4,-3 8,0 t8,0 t8,0 t8,0", stroke="#b07a10", width=1.6) for y in (22, 30, 37))
    P["damping_medium"] = Picture(48).add(path("M5,13 L5,42 L43,42 L43,13", "url(#liquid)", INK, 2.0), waves,
                                          ball(24, 15, 6), arrow(24, 4, 24, 8.5, SOFT, 1.6, 3.5))
    P["hanging_spring"] = Picture(48).add(ceiling(12, 36, 7), zigzag(24, 7, 24, 31, 6, 5), ball(24, 37, 7))
    P["connecting_spring"] = Picture(48).add(ball(9.5, 26, 6.5), zigzag(16, 26, 32, 26, 5, 4.5),
                                             ball(38.5, 26, 6.5, "ball2"))
    P["hanging_string"] = Picture(48).add(ceiling(12, 36, 7), line(24, 7, 33, 31, INK, 1.6),
                                          path("M24,19 A12,12 0 0 0 18.5,17.6", stroke=SOFT, width=1.2,
                                               extra='stroke-dasharray="2 2.5"'),
                                          ball(35.5, 36, 6.5))
    P["connecting_string"] = Picture(48).add(ball(9.5, 28, 6.5), path("M16,27 Q24,32 32,27", stroke=INK, width=1.6),
                                             ball(38.5, 28, 6.5, "ball2"))
    P["hanging_rod"] = Picture(48).add(ceiling(12, 36, 7), circle(24, 8.5, 2.3, "#ffffff", INK, 1.5),
                                       path("M24,8.5 L32.5,30", stroke=INK, width=5.2),
                                       path("M24,8.5 L32.5,30", stroke="#c6ccd3", width=2.8),
                                       ball(35, 36, 6.5))
    P["connecting_rod"] = Picture(48).add(path("M12,27 L36,27", stroke=INK, width=5.2),
                                          path("M12,27 L36,27", stroke="#c6ccd3", width=2.8),
                                          ball(9.5, 27, 6.5), ball(38.5, 27, 6.5, "ball2"))
    P["straight_track"] = Picture(48).add(line(5, 38, 43, 16, INK, 3.2), line(6.5, 41.5, 44.5, 19.5, SOFT, 1.2),
                                          circle(5, 38, 2.2, "#ffffff", INK, 1.4), circle(43, 16, 2.2, "#ffffff", INK, 1.4),
                                          ball(22, 23.5, 6))
    P["arc_track"] = Picture(48).add(path("M6,12 A19,19 0 0 0 42,12", stroke=INK, width=3.2),
                                     path("M9.4,10.6 A16,16 0 0 0 38.6,10.6", stroke=SOFT, width=1.0,
                                          extra='stroke-dasharray="2 2.5"'),
                                     circle(24, 12, 1.8, SOFT, SOFT, 1), ball(15, 22.5, 5.5))
    P["nail"] = Picture(48).add(rect(4, 36, 40, 6, "url(#wood)", INK, 1.4, 1.5),
                                path("M24,15 L24,37", stroke=INK, width=4.6), path("M24,15 L24,37", stroke="#c3c9d0", width=2.4),
                                '<ellipse cx="24" cy="13" rx="8" ry="3" fill="url(#steel)" stroke="%s" stroke-width="1.6"/>' % INK)
    P["pulley"] = Picture(48).add(ceiling(16, 32, 6), path("M24,6 L24,14", stroke=INK, width=2.4),
                                  line(12, 24, 12, 43, INK, 1.5), line(36, 24, 36, 38, INK, 1.5),
                                  circle(24, 24, 12, "url(#steel_r)", INK, 1.8), circle(24, 24, 8.5, "none", SOFT, 1.2),
                                  circle(24, 24, 2.4, INK, INK, 1))
    P["line_note"] = Picture(48).add(rect(4, 14, 40, 20, "url(#paper)", INK, 1.8, 4),
                                     text(24, 29, "v={v}", 11.5, FIELD, family="DejaVu Sans Mono"))
    page_lines = "".join(line(14, y, 34 if y != 36 else 27, y, SOFT, 1.6) for y in (16, 22, 28, 36))
    P["paragraph_note"] = Picture(48).add(path("M9,5 L32,5 L40,13 L40,43 L9,43 Z", "url(#paper)", INK, 1.8),
                                          path("M32,5 L32,13 L40,13", stroke=INK, width=1.6), page_lines)
    curve = "M10,34 " + " ".join(f"L{10 + t:.1f},{24 - 10 * math.sin(t / 5.2):.1f}" for t in range(0, 33, 2))
    P["function_graph"] = Picture(48).add(rect(4, 5, 40, 38, "url(#screen)", INK, 1.6, 2.5),
                                          arrow(10, 38, 10, 9, "#9fb4d4", 1.4, 4), arrow(8, 24, 41, 24, "#9fb4d4", 1.4, 4),
                                          path(curve[curve.index("L"):].replace("L", "M", 1), stroke="#7ee0a0", width=2.2))
    # Tools armed from the menus only; their items show these.
    P["aux_point"] = Picture(48).add(line(24, 8, 24, 40, SOFT, 1.2), line(8, 24, 40, 24, SOFT, 1.2),
                                     circle(24, 24, 5, "#ffffff", CHARGE_POS, 2.4), arrow(28, 20, 40, 9, FIELD, 2.0, 5))
    P["data_output"] = Picture(48).add(rect(4, 8, 40, 28, "url(#screen)", INK, 1.8, 2.5),
                                       text(24, 27, "0.53", 11, "#7ee0a0", family="DejaVu Sans Mono"),
                                       line(16, 42, 32, 42, INK, 2.4), line(24, 36, 24, 42, INK, 2.4))
    ruler = rect(5, 30, 38, 10, "#fff3c4", INK, 1.6, 1) + "".join(
        line(x, 30, x, 34 if (x - 9) % 10 else 36, INK, 1.1) for x in range(9, 42, 5))
    P["measure_object"] = Picture(48).add(ruler, ball(24, 16, 8))
    P["measure_aux_point"] = Picture(48).add(ruler, circle(24, 15, 5, "#ffffff", CHARGE_POS, 2.4))
    P["measure_distance"] = Picture(48).add(ball(9, 16, 5), ball(39, 16, 5, "ball2"),
                                            arrow(24, 27, 6, 27, INK, 1.8, 4.5), arrow(24, 27, 42, 27, INK, 1.8, 4.5),
                                            line(6, 31, 6, 23, SOFT, 1.2), line(42, 31, 42, 23, SOFT, 1.2))
    P["measure_angle"] = Picture(48).add(line(8, 38, 42, 38, INK, 2.4), line(8, 38, 34, 10, INK, 2.4),
                                         path("M24,38 A16,16 0 0 0 18.9,26.3", stroke=CHARGE_POS, width=2.0),
                                         text(31, 34, "θ", 11, CHARGE_POS))
    return P


# ---------------------------------------------------------------- toolbar (24 × 24)

def toolbar():
    T = {}
    W = 1.6
    doc = "M5,2.5 L14.5,2.5 L19.5,7.5 L19.5,21.5 L5,21.5 Z"
    T["new"] = Picture(24).add(path(doc, "url(#paper)", INK, W), path("M14.5,2.5 L14.5,7.5 L19.5,7.5", stroke=INK, width=1.3),
                               circle(16.5, 17, 5, "url(#amber_btn)", INK, 1.2),
                               line(16.5, 14.5, 16.5, 19.5, "#ffffff", 1.6), line(14, 17, 19, 17, "#ffffff", 1.6))
    T["open"] = Picture(24).add(path("M2.5,6 L9,6 L11,8 L20,8 L20,19.5 L2.5,19.5 Z", "url(#folder)", INK, W),
                                path("M2.5,19.5 L6,11 L22.5,11 L20,19.5 Z", "#ffe7a8", INK, W))
    T["save"] = Picture(24).add(path("M3,3 L18,3 L21,6 L21,21 L3,21 Z", "url(#blue_btn)", INK, W),
                                rect(7, 3, 10, 6, "#e8eef7", INK, 1.1), rect(14, 4, 2, 4, INK, INK, 0.5),
                                rect(6, 13, 12, 8, "#ffffff", INK, 1.1), line(8, 16, 16, 16, SOFT, 1.0), line(8, 18.5, 16, 18.5, SOFT, 1.0))
    T["print"] = Picture(24).add(rect(6.5, 2.5, 11, 7, "#ffffff", INK, 1.3),
                                 rect(2.5, 9, 19, 8.5, "url(#steel)", INK, W, 2),
                                 rect(6.5, 14, 11, 7.5, "#ffffff", INK, 1.3), line(8.5, 17, 15.5, 17, SOFT, 1.0),
                                 line(8.5, 19.3, 13.5, 19.3, SOFT, 1.0), circle(18.5, 11.8, 0.9, "#3a9d5d", "#3a9d5d", 0.5))
    teeth = "".join(line(12 + 6.2 * math.cos(a), 12 + 6.2 * math.sin(a), 12 + 9.6 * math.cos(a),
                         12 + 9.6 * math.sin(a), INK, 3.4) for a in [i * math.pi / 4 for i in range(8)])
    T["settings"] = Picture(24).add(teeth, circle(12, 12, 6.6, "url(#steel_r)", INK, W), circle(12, 12, 2.4, "#ffffff", INK, 1.2))
    T["adjust"] = Picture(24).add(line(4, 6, 20, 6, SOFT, 1.6), line(4, 12, 20, 12, SOFT, 1.6), line(4, 18, 20, 18, SOFT, 1.6),
                                  rect(12, 3, 4, 6, "url(#amber_btn)", INK, 1.2, 1), rect(6, 9, 4, 6, "url(#blue_btn)", INK, 1.2, 1),
                                  rect(14.5, 15, 4, 6, "url(#green_btn)", INK, 1.2, 1))
    T["real_time"] = Picture(24).add(rect(2, 3.5, 20, 14, "url(#screen)", INK, W, 2),
                                     text(12, 13.8, "1.2", 7.5, "#7ee0a0", family="DejaVu Sans Mono"),
                                     line(8, 21, 16, 21, INK, 1.8), line(12, 17.5, 12, 21, INK, 1.8))
    T["data_curves"] = Picture(24).add(rect(2, 2.5, 20, 19, "url(#paper)", INK, W, 2),
                                       path("M5,5 L5,19 L20,19", stroke=SOFT, width=1.2),
                                       path("M5.5,17 C9,16 10,7 13,7 S17,12 19.5,9", stroke=CHARGE_POS, width=1.8))
    T["run"] = Picture(24).add(path("M6.5,3.5 L20,12 L6.5,20.5 Z", "url(#green_btn)", INK, W))
    T["stop"] = Picture(24).add(rect(4.5, 4.5, 15, 15, "url(#red_btn)", INK, W, 2))
    T["pause"] = Picture(24).add(rect(5, 4, 5, 16, "url(#amber_btn)", INK, W, 1.2), rect(14, 4, 5, 16, "url(#amber_btn)", INK, W, 1.2))
    # Run again from the start: the run triangle inside a turning arrow.
    turn = "M18.93,16 A8,8 0 1 1 18.93,8"
    T["restart"] = Picture(24).add(path(turn, stroke=INK, width=4.4), path(turn, stroke="#3fae55", width=2.2),
                                   path("M21.4,6.5 L20.4,10.6 L16.4,9.4 Z", "#3fae55", INK, 1.2),
                                   path("M9.8,8.4 L15.4,12 L9.8,15.6 Z", "url(#green_btn)", INK, 1.2))
    T["help"] = Picture(24).add(circle(12, 12, 9.5, "url(#blue_btn)", INK, W),
                                text(12, 16.6, "?", 13, "#ffffff"))
    T["analysis"] = Picture(24).add(rect(2.5, 3, 19, 18, "url(#paper)", INK, W, 1.5),
                                    line(2.5, 8, 21.5, 8, SOFT, 1.0), line(2.5, 13, 21.5, 13, SOFT, 1.0),
                                    line(9, 3, 9, 21, SOFT, 1.0),
                                    circle(13, 17.2, 1.3, FIELD, FIELD, 0.5), circle(16, 14.5, 1.3, FIELD, FIELD, 0.5),
                                    circle(19, 10.6, 1.3, FIELD, FIELD, 0.5), line(11.5, 19, 20.5, 9.2, CHARGE_POS, 1.3))
    return T


def cursor():
    # The canvas cross: white with a dark rim, legible on the black canvas and on a light background.
    c = Picture(32)
    for colour, width in ((INK, 4.2), ("#ffffff", 1.8)):
        c.add(line(16, 2, 16, 12, colour, width), line(16, 20, 16, 30, colour, width),
              line(2, 16, 12, 16, colour, width), line(20, 16, 30, 16, colour, width))
    c.add(circle(16, 16, 1.4, "#ffffff", INK, 1.0))
    return c


def about():
    a = Picture(480, 360)
    a.add('<defs><linearGradient id="about_sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#13284a"/>'
          '<stop offset="1" stop-color="#060c1a"/></linearGradient></defs>')
    a.add(rect(0, 0, 480, 360, "url(#about_sky)", "none", 0))
    for x in range(40, 480, 40):
        a.add(line(x, 0, x, 360, "#1c3257", 1))
    for y in range(40, 360, 40):
        a.add(line(0, y, 480, y, "#1c3257", 1))
    # A throw: the parabola with strobe images of the ball and its velocity arrows.
    pts = []
    for i in range(0, 41):
        t = i / 40
        pts.append((52 + 300 * t, 250 - 220 * t + 240 * t * t))
    a.add(path("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts), stroke="#f5a733", width=1.6,
               extra='stroke-dasharray="5 5" opacity="0.8"'))
    for i, t in enumerate((0.0, 0.2, 0.4, 0.6, 0.8)):
        x, y = 52 + 300 * t, 250 - 220 * t + 240 * t * t
        vx, vy = 300, -220 + 480 * t
        scale = 0.14
        a.add(f'<g opacity="{0.7 + 0.3 * (i == 4)}">' + ball(x, y, 9) + "</g>")
        a.add(arrow(x, y, x + vx * scale, y + vy * scale, "#8fc1ff", 1.8, 7))
    # A pendulum on the right, with its arc.
    a.add(line(380, 46, 450, 46, "#9fb4d4", 2.4))
    a.add(path("M415,46 L440,150", stroke="#d9e2ee", width=1.6))
    a.add(path("M390,146 A104,104 0 0 0 440,150", stroke="#9fb4d4", width=1.2, extra='stroke-dasharray="3 4"'))
    a.add(ball(441.5, 156, 10, "ball2"))
    a.add(text(240, 302, "Pellinor", 46, "#ffffff", family="DejaVu Serif"))
    a.add(text(240, 330, "力学与场 · 物理实验室", 16, "#9fb4d4", weight="normal", family="Noto Sans CJK SC"))
    return a


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    pictures = {**palette(), **toolbar(), "cross_cursor": cursor(), "about": about()}
    for name, picture in pictures.items():
        with open(os.path.join(here, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(picture.svg())


if __name__ == "__main__":
    main()
