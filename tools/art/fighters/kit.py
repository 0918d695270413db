"""The pen that puppet parts are drawn with, and the @part decorator that adds one to the kit.

A colour is "#rrggbb" or a palette name such as "main", which each look fills in when the game loads it.
"""

import math

import svg
from svg import INK, WHITE, ellipse

BONE = "#f6edd2"
STEEL = "#d3deef"
LEATHER = "#8a5236"

OUTLINE = 7.5
INNER_LINE = 2.1
MOTIONS = ("cloth", "tail", "wings", "hover")

PARTS = {}


def _is_fixed(colour):
    return colour.startswith("#")


def shade(colour):
    return svg.shade(colour) if _is_fixed(colour) else f"{colour}.shade"


def deep(colour):
    """Dark enough for a crease drawn on the colour itself."""
    return shade(shade(colour))


def light(colour, amount=0.4):
    return svg.light(colour, amount) if _is_fixed(colour) else f"{colour}.light{round(amount * 100)}"


def rim(colour):
    return svg.mix(colour, svg.RIM, 0.6) if _is_fixed(colour) else f"{colour}.rim"


def paint(colour):
    """The colour as it is written in a part's file; needed only when calling svg directly."""
    return colour if _is_fixed(colour) else f"{{{colour}}}"


class Pen:
    """Draws one part around its pivot at (0, 0). Every method returns the pen, so calls chain."""

    def __init__(self, variant=None):
        self.variant = variant
        self._passes = {"aura": "", "silhouette": "", "art": ""}
        self._corners = []

    # Solid shapes: outlined in ink, and part of the fighter's silhouette.

    def cel(self, shape, colour, shadow=0.25):
        """A rounded mass: rim light, shadow and base, each shrunk further toward the light."""
        (lx, ly), (left, top, right, bottom) = self._lit_point(shape), svg.bounds(shape)
        width, height = right - left, bottom - top
        inset = 1
        if min(width, height) > 17:
            inset -= 4 / width
            self.fill(shape, rim(colour))
        self.fill(svg.scaled(shape, inset, 1 - 0.6 / height, (lx, ly)), shade(colour))
        base = svg.linear(lx, ly, left + width / 2, top + height * 0.6, paint(light(colour, 0.42)), paint(colour))
        self._add("art", shape, svg.path(svg.scaled(shape, inset - shadow * 0.8, 1 - shadow * 0.8, (lx, ly)), base))
        return self._silhouette(shape).line(shape, INK, INNER_LINE)

    def band(self, shape, colour, shadow=0.25):
        """Shaded by one hard-edged gradient: for thin or concave shapes, where cel() would spill."""
        lx, ly = self._lit_point(shape)
        reach = max(math.hypot(x - lx, y - ly) for x, y in svg.flatten(shape))
        stops = [(0, light(colour, 0.35)), (0.35, colour), (1 - shadow, colour), (1.008 - shadow, shade(colour))]
        gradient = svg.radial(lx, ly, reach, *[(offset, paint(c)) for offset, c in stops])
        return self._silhouette(shape)._add("art", shape, svg.path(shape, gradient, INK, INNER_LINE))

    def solid(self, shape, colour, outline=INNER_LINE):
        """One flat colour."""
        return self._silhouette(shape)._add("art", shape, svg.path(shape, paint(colour), INK, outline))

    # Marks on what is already drawn.

    def fill(self, shape, colour, opacity=1):
        return self._add("art", shape, svg.path(shape, paint(colour), opacity=opacity))

    def line(self, shape, colour=INK, width=1.6, opacity=1):
        return self._add("art", shape, svg.line(shape, paint(colour), width, opacity), width / 2)

    def shine(self, curve, width=2.2, opacity=0.85, colour=WHITE):
        """A highlight that tapers at both ends."""
        return self.fill(svg.taper(curve, [0, width * 1.6, 0], steps=10), colour, opacity)

    def glow(self, x, y, radius, colour, opacity=0.8):
        return self._add("art", ellipse(x, y, radius), svg.glow(x, y, radius, paint(colour), opacity))

    def rune(self, shape, colour="glow"):
        return self.line(shape, colour, 6, 0.28).line(shape, colour, 2.8).line(shape, WHITE, 1.1)

    def eye(self, x, y, width, height, iris=INK, white=WHITE, far=False, slit=False):
        """A determined eye; the far one slopes the other way."""
        place = self._eye_space(x, y, width, height, far)
        shape = place("M-1,-.9 L1,-.1 C1,.7 .5,1 -.1,1 C-.8,1 -1.1,.1 -1,-.9Z")
        self._add("art", shape, svg.path(shape, paint(white), INK, 1.4))
        centre = x + width * 0.22
        if slit:
            self.fill(ellipse(centre, y + height * 0.2, 1.4, height * 0.68), INK)
        else:
            self.fill(ellipse(centre, y + height * 0.22, width * 0.52, height * 0.68), iris)
            self.fill(ellipse(centre + 0.3, y + height * 0.15, width * 0.3, height * 0.46), INK)
        return self.fill(ellipse(centre - 1.3, y, 1.2), WHITE).line(place("M-1.15,-1 L1.1,-.1"), INK, 2.8)

    def lit_eye(self, x, y, width, height, colour="glow", far=False):
        shape = self._eye_space(x, y, width, height, far)("M-1.05,-.7 L1,.1 L.6,.75 L-.6,.55Z")
        self.glow(x, y, width * 1.9, colour, 0.5)
        return self._add("art", shape, svg.path(shape, WHITE, paint(colour), 1.3))

    def shut_eye(self, x, y, width, height, far=False):
        """Screwed shut, for a hurt face."""
        return self.line(self._eye_space(x, y, width, height, far)("M-1,-.9 L.9,.1 L-.9,.8"), INK, 3)

    # Light: behind the whole fighter, without ink.

    def aura(self, shape, fill=None, stroke=None, width=2, opacity=1):
        markup = svg.path(shape, paint(fill) if fill else "none", stroke and paint(stroke), width, opacity)
        return self._add("aura", shape, markup, width / 2)

    def aura_glow(self, x, y, radius, colour="glow", opacity=0.6):
        return self._add("aura", ellipse(x, y, radius), svg.glow(x, y, radius, paint(colour), opacity))

    def document(self, **data):
        xs, ys = zip(*self._corners or [(0, 0)])
        left, top = math.floor(min(xs)) - 1, math.floor(min(ys)) - 1
        width, height = math.ceil(max(xs)) + 1 - left, math.ceil(max(ys)) + 1 - top
        passes = "".join(f'<g id="{name}">\n{markup}</g>\n' for name, markup in self._passes.items() if markup)
        return svg.document(width, height, passes, origin=(left, top), **data)

    def _add(self, name, shape, markup, margin=INNER_LINE / 2):
        left, top, right, bottom = svg.bounds(shape)
        self._corners += [(left - margin, top - margin), (right + margin, bottom + margin)]
        self._passes[name] += markup
        return self

    def _silhouette(self, shape):
        return self._add("silhouette", shape, svg.path(shape, INK, INK, OUTLINE), OUTLINE / 2)

    @staticmethod
    def _lit_point(shape):
        """Where light from the upper right meets the shape."""
        left, top, right, bottom = svg.bounds(shape)
        return max(svg.flatten(shape), key=lambda p: p[0] / (right - left) - 0.9 * p[1] / (bottom - top))

    @staticmethod
    def _eye_space(x, y, width, height, far):
        side = -1 if far else 1
        return lambda shape: svg.warp(shape, lambda u, v: (x + u * width * side, y + v * height))


def part(name, variants=(), motion=None, root=(0, 0)):
    """Adds the decorated drawing to the kit as "<kind>/<name>", once plain and once for each variant.

    A part with a motion bends about its root as the fighter moves.
    """
    if motion and motion not in MOTIONS:
        raise ValueError(f"{name}: unknown motion {motion}")
    data = {"motion": motion, "root": f"{root[0]} {root[1]}"} if motion else {}

    def add(drawing):
        for variant in (None, *variants):
            file = f"{name}.{variant}" if variant else name
            if file in PARTS:
                raise ValueError(f"two parts are called {file}")
            pen = Pen(variant)
            drawing(pen)
            PARTS[file] = pen.document(**data)
        return drawing

    return add
