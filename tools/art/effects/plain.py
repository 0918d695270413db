"""Shapes of one shade, about the origin and pointing right."""

import math

import svg
from svg import WHITE

from . import nested


def glow():
    return svg.glow(0, 0, 98, WHITE)


def disc():
    return svg.path(svg.ellipse(0, 0, 98), WHITE)


def ring():
    return svg.line(svg.ellipse(0, 0, 94), WHITE, 6)


def shock():
    """A ring that is thick at the front and thins to nothing behind."""
    inner = svg.arc(-7, 0, 90, 0, 360, steps=64)
    return svg.path(svg.polygon(svg.arc(0, 0, 98, 0, 360, steps=64) + inner[::-1]), WHITE)


def streak():
    return svg.path("M98,0 Q60,-26 -98,0 Q60,26 98,0Z", WHITE)


def sparkle():
    return svg.path(svg.sparkle(0, 0, 98), WHITE)


def glint():
    return svg.path(svg.star(0, 0, 98, 7), WHITE)


def runes():
    marks = ("M-5,-76 L0,-87 L5,-76", "M0,-87 L0,-75 M-5,-83 L5,-79", "M0,-87 L4,-81 L0,-75 L-4,-81Z")
    script = "".join(svg.turned(marks[i % 3], i * 20) for i in range(18))
    seal = "".join(svg.polygon(svg.polar(0, 0, 67, turn + i * 120) for i in range(3)) for turn in (0, 60))
    return (
        svg.line(svg.ellipse(0, 0, 95), WHITE, 5)
        + svg.line(svg.ellipse(0, 0, 68), WHITE, 3.5)
        + svg.line(script + seal, WHITE, 2.6)
    )


def bubble():
    skin = svg.radial(0, 0, 96, (0, WHITE, 0.04), (0.6, WHITE, 0.12), (0.86, WHITE, 0.42), (1, WHITE, 0.85))
    return svg.path(svg.ellipse(0, 0, 96), skin, WHITE, 3)


def lattice():
    """Hexagons wrapped round a ball, clear in the middle so that the fighter shows."""

    def wrap(x, y):
        reach = math.hypot(x, y) or 1
        bent = 94 * math.sin(min(reach / 88, math.pi / 2)) / reach
        return x * bent, y * bent

    cells = ""
    for column in range(-4, 5):
        for row in range(-4, 5):
            x, y = (column + row % 2 / 2) * 34, row * 29.4
            if 45 < math.hypot(x, y) < 125:
                cells += svg.polygon(wrap(*svg.polar(x, y, 17.5, 60 * i)) for i in range(6))
    return svg.line(cells, svg.radial(0, 0, 96, (0.4, WHITE, 0), (0.8, WHITE, 0.7), (1, WHITE, 1)), 1.6)


def fireball():
    """In its own colours, since a particle takes only one tint."""
    colours = ("#e8341c", "#ff8a1c", "#ffe45c", WHITE)
    return "".join(svg.path(nested.comet(depth)[0], colour) for depth, colour in zip(nested.DEPTHS, colours))


SHAPES = {**dict.fromkeys((glow, disc, ring, shock, sparkle, glint, runes, bubble, lattice), (200, 200)), streak: (200, 30)}
