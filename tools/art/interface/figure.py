"""Outlined, cel-shaded drawings, and the ways to place and save them."""

import re

import svg
from svg import INK, WHITE, bounds, group, light, line, linear, mix, path, scaled, shade


class Figure:
    """Shapes that share one fat silhouette, so that they read as a single object. Calls chain."""

    def __init__(self, outline=6, inner_line=2):
        self._outline = outline
        self._inner_line = inner_line
        self._silhouette = ""
        self._art = ""

    def flat(self, shape, fill, inner_line=None):
        """An outlined piece in one colour or gradient."""
        self._silhouette += path(shape, INK, INK, self._outline)
        return self.add(path(shape, fill, INK, inner_line or self._inner_line))

    def solid(self, shape, colour, depth=0.2):
        """An outlined piece with volume: rim, shadow and lit face shrink toward the light."""
        left, top, right, bottom = bounds(shape)
        width, height = right - left, bottom - top
        lit = max(svg.flatten(shape), key=lambda p: p[0] / width - 0.9 * p[1] / height)
        rim = 3 / width if min(width, height) > 17 else 0
        face = linear(*lit, left + width / 2, top + height * 0.6, light(colour, 0.42), colour)
        self._silhouette += path(shape, INK, INK, self._outline)
        self.paint(shape, mix(colour, WHITE, 0.45) if rim else shade(colour))
        self.paint(scaled(shape, 1 - rim, 1, lit), shade(colour))
        self.paint(scaled(shape, 1 - rim - depth * 0.7, 1 - depth, lit), face)
        return self.line(shape, INK, self._inner_line)

    def tube(self, curve, fill, width):
        """An outlined stroke of even width."""
        self._silhouette += line(curve, INK, width + self._outline)
        return self.line(curve, INK, width + 2 * self._inner_line).line(curve, fill, width)

    def paint(self, shape, fill, opacity=1):
        return self.add(path(shape, fill, opacity=opacity))

    def line(self, shape, colour=INK, width=1.6, opacity=1):
        return self.add(line(shape, colour, width, opacity))

    def gleam(self, curve, width=1.5, opacity=0.85):
        return self.paint(svg.taper(curve, [0, width * 1.6, 0], steps=10), WHITE, opacity)

    def add(self, markup):
        self._art += markup
        return self

    def done(self):
        return self._silhouette + self._art


def flipped(shape):
    return scaled(shape, -1, 1)


def both_sides(markup):
    """Markup and its mirror image about x = 0."""
    return markup + group(markup, scale=(-1, 1))


def resized(markup, x, y, scale, turn=0):
    """Like group(), but the ink lines change far less than the drawing's size does."""

    def weigh(match):
        return match[1] + svg.number(float(match[2]) * scale**-0.7)

    return group(re.sub(rf'(stroke="{INK}" stroke-width=")([\d.]+)', weigh, markup), x, y, scale, turn)


def scatter(markup, *places):
    """Copies of markup, each at (x, y[, scale[, turn]])."""
    return "".join(group(markup, *place) for place in places)


def glints(*places):
    """White sparkles, each at (x, y, radius)."""
    return "".join(path(svg.sparkle(*place), WHITE) for place in places)


def write_centred(name, width, height, markup, scale=1):
    """Saves a drawing made around the origin."""
    svg.write_sprite(name, width, height, group(markup, width / 2, height / 2, scale))
