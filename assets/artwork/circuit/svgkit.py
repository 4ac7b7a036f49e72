"""Shared style of the circuit artwork: colours, gradients and the parts every picture is made of.

The pictures are written by make_artwork.py with these helpers, so that posts, metals and plastics
look alike in every picture. Coordinates are picture pixels, y down.
"""
import math
import os

OUTLINE = "#2b2b2b"
FONT = "Liberation Sans"

# Gradient stops: (offset, colour[, opacity]).
GRADIENTS = {
    "brass": ("radial", [(0, "#fff4c8"), (0.45, "#e4b955"), (0.85, "#9d7122"), (1, "#5f4311")]),
    "brass_side": ("linear_h", [(0, "#7a5516"), (0.3, "#f3d27e"), (0.55, "#d3a443"), (1, "#6e4c13")]),
    "steel": ("linear_v", [(0, "#fbfcfd"), (0.35, "#d2d6db"), (0.7, "#979ea6"), (1, "#5d636b")]),
    "steel_h": ("linear_h", [(0, "#6a7078"), (0.35, "#e9ecef"), (0.6, "#b4bac1"), (1, "#60666e")]),
    "steel_radial": ("radial", [(0, "#ffffff"), (0.5, "#c7ccd2"), (1, "#6b727a")]),
    "copper": ("linear_v", [(0, "#f6c08a"), (0.4, "#d48645"), (1, "#7c3f17")]),
    "copper_h": ("linear_h", [(0, "#7c3f17"), (0.45, "#f0a862"), (1, "#7c3f17")]),
    "porcelain": ("linear_v", [(0, "#ffffff"), (0.55, "#f1ede4"), (1, "#cdc5b3")]),
    "ivory_side": ("linear_v", [(0, "#e6dfcf"), (1, "#b4ab96")]),
    "bakelite": ("linear_v", [(0, "#5b5e65"), (0.5, "#2e3035"), (1, "#17181b")]),
    "bakelite_h": ("linear_h", [(0, "#1b1c20"), (0.4, "#4d5057"), (1, "#1b1c20")]),
    "wood": ("linear_v", [(0, "#e8bd83"), (0.5, "#c98f52"), (1, "#9b6533")]),
    "red_cap": ("radial", [(0, "#ff9c8c"), (0.45, "#dc3327"), (1, "#7e120b")]),
    "black_cap": ("radial", [(0, "#8a8d93"), (0.45, "#2d2f33"), (1, "#0c0d0f")]),
    "red_side": ("linear_h", [(0, "#7e120b"), (0.35, "#ff7466"), (0.6, "#d62d21"), (1, "#7e120b")]),
    "black_side": ("linear_h", [(0, "#0c0d0f"), (0.35, "#6a6d73"), (0.6, "#2a2c30"), (1, "#0c0d0f")]),
    "dial_face": ("linear_v", [(0, "#fffef9"), (1, "#ece7d6")]),
    "glass": ("linear_h", [(0, "#ffffff", 0.55), (0.25, "#ffffff", 0.1), (0.7, "#dfe8f0", 0.18), (1, "#9fb2c4", 0.5)]),
    "glass_v": ("linear_v", [(0, "#ffffff", 0.55), (0.3, "#ffffff", 0.08), (1, "#9fb2c4", 0.45)]),
    "grey_case": ("linear_v", [(0, "#e9ebee"), (0.5, "#c3c8ce"), (1, "#8f959d")]),
    "blue_jacket": ("linear_v", [(0, "#7fb0ff"), (0.35, "#2f6fd6"), (0.75, "#1b4496"), (1, "#0f2a62")]),
    "green_jacket": ("linear_v", [(0, "#8fd39a"), (0.35, "#2f9a45"), (1, "#145224")]),
    "dark_case": ("linear_v", [(0, "#6a6e76"), (0.4, "#3c3f45"), (1, "#1d1e22")]),
    "yellow_holster": ("linear_v", [(0, "#ffd65c"), (0.5, "#f2b320"), (1, "#b07d0c")]),
    "red_body": ("linear_v", [(0, "#ff8a7a"), (0.4, "#d8352a"), (1, "#7d140d")]),
    "blue_body": ("linear_v", [(0, "#8fb4ff"), (0.4, "#3a64c8"), (1, "#17306b")]),
    "iron": ("linear_v", [(0, "#c9ccd1"), (0.5, "#8b9098"), (1, "#4b5057")]),
    "resistor_body": ("linear_v", [(0, "#f7e2b8"), (0.4, "#dcb879"), (1, "#9e7a3e")]),
    "epoxy": ("linear_v", [(0, "#6d6f74"), (0.35, "#2a2b2f"), (1, "#0e0e10")]),
    "shadow": ("radial", [(0, "#000000", 0.35), (1, "#000000", 0)]),
}


class Svg:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.parts = []
        self.used = set()

    def g(self, gradient):
        """A fill reference to a shared gradient."""
        self.used.add(gradient)
        return f"url(#{gradient})"

    def add(self, text, variant=None):
        if variant is not None:
            text = f'<g data-variant="{variant}">{text}</g>'
        self.parts.append(text)

    def grouped(self, variant, draw):
        """Whatever `draw()` adds, as one group shown in `variant`."""
        before = len(self.parts)
        draw()
        inner = "".join(self.parts[before:])
        del self.parts[before:]
        self.add(inner, variant=variant)

    def text(self):
        defs = []
        for name in sorted(self.used):
            kind, stops = GRADIENTS[name]
            stop_text = "".join(
                f'<stop offset="{s[0]}" stop-color="{s[1]}"' + (f' stop-opacity="{s[2]}"' if len(s) > 2 else "") + "/>"
                for s in stops)
            if kind == "radial":
                defs.append(f'<radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5" fx="0.35" fy="0.32">{stop_text}</radialGradient>')
            elif kind == "linear_h":
                defs.append(f'<linearGradient id="{name}" x1="0" y1="0" x2="1" y2="0">{stop_text}</linearGradient>')
            else:
                defs.append(f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stop_text}</linearGradient>')
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        body = "\n".join(self.parts)
        return f'{head}\n<defs>{"".join(defs)}</defs>\n{body}\n</svg>\n'


def registry():
    """A table of picture makers by name, and the decorator that fills it."""
    pictures = {}

    def picture(name, size=None):
        """Registers a maker of a picture; given a `size`, one that draws onto a new picture of it."""
        def register(function):
            if size is None:
                pictures[name] = function
            else:
                def make():
                    svg = Svg(*size)
                    function(svg)
                    return svg
                pictures[name] = make
            return function
        return register
    return pictures, picture


def write_pictures(pictures, folder, names=None):
    """Writes `name`.svg into `folder` for every maker, or for those of `names` only."""
    for name, make in sorted(pictures.items()):
        if names and name not in names:
            continue
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(make().text())


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, sw=0.8, opacity=None, extra=""):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{fill}"{s}{o}{extra}/>'


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=0.8, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s}{o}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=0.8, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{s}{o}/>'


def path(d, fill="none", stroke=OUTLINE, sw=0.8, opacity=None, cap="round", join="round"):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="{cap}" stroke-linejoin="{join}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{o}/>'


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=1, cap="round", opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
            f'stroke-width="{f(sw)}" stroke-linecap="{cap}"{o}/>')


def text(x, y, content, size, fill="#1a1a1a", anchor="middle", weight="normal", family=FONT):
    return (f'<text x="{f(x)}" y="{f(y)}" font-family="{family}" font-size="{f(size)}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}">{content}</text>')


def polar(cx, cy, r, degrees):
    """A point at `degrees` (0 right, counter-clockwise on the screen) from (cx, cy)."""
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy - r * math.sin(a)


def post(svg, x, y, r=4.6, cap="brass"):
    """A binding post seen from above: a hex nut under a knurled cap with its screw hole."""
    hexagon = " ".join(f"{f(x + (r + 1.2) * math.cos(math.radians(30 + 60 * k)))},"
                       f"{f(y + (r + 1.2) * math.sin(math.radians(30 + 60 * k)))}" for k in range(6))
    svg.add(f'<polygon points="{hexagon}" fill="{svg.g("steel_radial")}" stroke="{OUTLINE}" stroke-width="0.6"/>')
    gradient = {"brass": "brass", "red": "red_cap", "black": "black_cap"}[cap]
    svg.add(circle(x, y, r, svg.g(gradient), sw=0.7))
    svg.add(circle(x, y, r * 0.62, "none", stroke="#000000", sw=0.6, opacity=0.33))
    svg.add(circle(x - r * 0.3, y - r * 0.35, r * 0.22, "#ffffff", stroke=None, opacity=0.55))


def standing_post(svg, x, top, base, r=4.2, cap="brass"):
    """A binding post standing on a surface at `base`, its cap's face at `top`: shaft, nut and cap."""
    side = {"brass": "brass_side", "red": "red_side", "black": "black_side"}[cap]
    face = {"brass": "brass", "red": "red_cap", "black": "black_cap"}[cap]
    svg.add(rect(x - r * 0.55, top + 2, r * 1.1, base - top - 2, svg.g("brass_side"), sw=0.5))
    svg.add(rect(x - r - 1, base - 3.2, 2 * r + 2, 3.2, svg.g("steel_h"), rx=0.6, sw=0.5))
    svg.add(rect(x - r, top, 2 * r, r * 1.3, svg.g(side), rx=1.2, sw=0.6))
    svg.add(ellipse(x, top, r, r * 0.45, svg.g(face), sw=0.5))


def eyelet(svg, x, y, r=2.8):
    """The tinned ring at the end of a lead."""
    svg.add(circle(x, y, r, "none", stroke="#6b6f75", sw=1.6))
    svg.add(circle(x, y, r, "none", stroke="#e8eaec", sw=0.6))


def end_eyelets(svg, y, r):
    """The eyelets of the two leads at the picture's left and right edges."""
    eyelet(svg, r, y, r=r)
    eyelet(svg, svg.width - r, y, r=r)


def sheen(svg, x, y, w, h, rx=0, opacity=0.3):
    """The light a glossy surface catches: a translucent white strip."""
    svg.add(rect(x, y, w, h, "#ffffff", rx=rx, stroke=None, opacity=opacity))


def lead(svg, x1, y1, x2, y2, sw=1.6):
    """A tinned wire lead."""
    svg.add(line(x1, y1, x2, y2, stroke="#6b6f75", sw=sw + 0.6))
    svg.add(line(x1, y1, x2, y2, stroke="#d9dde1", sw=sw * 0.45))


def screw(svg, x, y, r=1.6):
    svg.add(circle(x, y, r, svg.g("steel_radial"), sw=0.4))
    svg.add(line(x - r * 0.7, y, x + r * 0.7, y, stroke="#4a4f55", sw=0.5))


def shadow(svg, cx, cy, rx, ry):
    svg.add(ellipse(cx, cy, rx, ry, svg.g("shadow"), stroke=None))
