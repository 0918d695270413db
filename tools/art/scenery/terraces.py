"""What bounds an arena: the viaduct that is its floor and the veils at its ends.

A bay of the viaduct is BAY wide; y = 0 is the middle of its deck, where a fallen fighter lies.
"""

from typing import Callable, NamedTuple

from svg import WHITE, ellipse, glow, group, line, linear, mix, path, polygon, rect, shifted, sparkle, taper

from .forms import gem, masonry, opening
from .pillars import STOREY
from .props import crown

BAY, RAIL_TOP, PIER_FOOT = 480, -130, 480
DECK_BACK, DECK_FRONT, WALL_TOP = -44, 40, 84
_LEFT, _SPAN = -20, BAY + 40  # level bands overrun the bay, so that tiles can overlap


class Terrace(NamedTuple):
    span: str  # the outline of the gap between two piers, from the right foot to the left
    railing: Callable
    fringe: Callable
    pillar: Callable
    ornaments: tuple  # two props that stand along the deck


ROUND = "L420,480 L420,310 C420,90 60,90 60,310 L60,480"
POINTED = "L420,480 L420,340 Q410,190 240,132 Q70,190 60,340 L60,480"
CORBELLED = "L410,480 L410,280 L370,280 L370,230 L330,230 L330,180 L290,180 L290,145 L190,145 L190,180 L150,180 L150,230 L110,230 L110,280 L70,280 L70,480"
BRACED = "L415,480 L415,250 L330,155 L150,155 L65,250 L65,480"


def _band(top, height, paint, opacity=1):
    return path(rect(_LEFT, top, _SPAN, height), paint, opacity=opacity)


def _posts(p, positions, height):
    return "".join(masonry(p, x, DECK_BACK, 26, height) + masonry(p, x, DECK_BACK - height, 36, 9) for x in positions)


def balustrade(p):
    baluster = "M-5,0 Q-13,-16 -3,-32 L-5,-44 L5,-44 L3,-32 Q13,-16 5,0Z"
    balusters = "".join(shifted(baluster, x, DECK_BACK) for x in range(0, BAY + 1, 30))
    return path(balusters, p.stone_shade) + _band(DECK_BACK - 54, 11, p.stone) + _posts(p, (0, 240, BAY), 62)


def _slung(p, colour, width):
    swags = "".join(f"M{x},{y} Q{x + 120},{y + 44} {x + 240},{y}" for x in (-240, 0, 240, BAY) for y in (-104, -82))
    return line(swags, colour, width) + _posts(p, (0, 240, BAY), 66)


def hedge(p):
    return _slung(p, p.wood, 5) + "".join(
        crown(p, p.leaf, x, DECK_BACK - 8, size) for x, size in ((62, 1.7), (116, 1.1), (300, 1.3), (408, 1.9))
    )


def chains(p):
    return _slung(p, p.trim, 4)


def battlement(p):
    return "".join(masonry(p, x, DECK_BACK, 52, 50, 44) for x in range(0, BAY + 1, 80)) + _band(
        DECK_BACK - 22, 22, p.stone_shade
    )


def wardstones(p):
    return (
        _band(DECK_BACK - 46, 3, p.water, 0.7)
        + _posts(p, (0, 240, BAY), 30)
        + "".join(gem(x, -106, 20, 38, p.water) for x in range(0, BAY + 1, 120))
    )


def pennants(p):
    cloth = "".join(
        polygon([(x - 30, WALL_TOP), (x + 30, WALL_TOP), (x + 30, 220), (x, 250), (x - 30, 220)]) for x in (0, BAY)
    )
    return path(cloth, linear(0, WALL_TOP, 0, 250, p.roof_shade, p.roof), p.trim, 3) + path(
        sparkle(0, 165, 22) + sparkle(BAY, 165, 22), p.trim
    )


def creepers(p):
    vines = ((46, 190), (84, 110), (170, 150), (262, 90), (338, 170), (430, 130))
    stems = "".join(
        taper(f"M{x},40 Q{x + 14},{40 + length / 2} {x},{40 + length}", [5, 4, 1], steps=6) for x, length in vines
    )
    leaves = "".join(
        ellipse(x + (13 if step % 2 else -3), 60 + step * 22, 10, 6)
        for x, length in vines
        for step in range(length // 24)
    )
    return path(stems, p.turf_shade) + path(leaves, p.leaf)


def _drips(top, lengths, half):
    gap = BAY / len(lengths)
    return "".join(
        f"M{(i + 0.5) * gap - half},{top} l{half},{length} l{half},{-length}Z" for i, length in enumerate(lengths)
    )


def frost(p):
    return path(
        _drips(WALL_TOP - 2, (50, 96, 36, 70, 120, 44, 84, 30, 104, 58, 38, 78), 15),
        linear(0, WALL_TOP, 0, 200, WHITE, p.roof),
    )


def melt(p):
    channel = _band(WALL_TOP, 14, linear(0, WALL_TOP, 0, WALL_TOP + 14, p.lamp, p.water))
    vents = "".join(
        glow(x, 230, 60, p.water, 0.6) + path(opening(x, 270, 30, 80), linear(0, 190, 0, 270, p.water, p.lamp))
        for x in (0, BAY)
    )
    return path(_drips(WALL_TOP + 12, (24, 60, 18, 40, 76, 28), 7), p.water) + channel + vents


def inlay(p):
    return "".join(
        glow(x, 180, 56, p.water, 0.45) + line(ellipse(x, 180, 36), p.trim, 4) + gem(x, 180, 30, 54, p.roof)
        for x in (0, BAY)
    )


def _deck(p):
    paving = _band(
        DECK_BACK,
        DECK_FRONT - DECK_BACK,
        linear(0, DECK_BACK, 0, DECK_FRONT, mix(p.stone, p.stone_shade, 0.7), mix(p.stone, p.stone_shade, 0.1)),
    )
    joints = "".join(f"M{x + 18},{DECK_BACK} L{x - 18},{DECK_FRONT}" for x in range(0, BAY + 1, 120))
    joints += "".join(f"M{_LEFT},{y} L{_LEFT + _SPAN},{y}" for y in (-22, 6))
    emblem = line(ellipse(240, -2, 84, 24), p.trim, 4) + group(path(sparkle(0, 0, 22), p.roof), 240, -2, (3.2, 1))
    studs = "".join(polygon([(x - 11, 63), (x, 54), (x + 11, 63), (x, 72)]) for x in range(0, BAY + 1, 40))
    cornice = _band(DECK_FRONT, WALL_TOP - DECK_FRONT, p.roof_shade) + path(studs, p.trim)
    return (
        paving
        + line(joints, p.stone_shade, 2)
        + emblem
        + cornice
        + _band(DECK_FRONT - 1, 9, p.stone)
        + _band(WALL_TOP - 6, 6, p.stone_shade)
    )


def bay(p, terrace):
    right = _LEFT + _SPAN
    wall = f"M{_LEFT},{WALL_TOP - 2} L{right},{WALL_TOP - 2} L{right},{PIER_FOOT} {terrace.span} L{_LEFT},{PIER_FOOT}Z"
    face = linear(
        0,
        WALL_TOP,
        0,
        PIER_FOOT,
        (0, mix(p.stone_shade, p.deep, 0.5)),
        (0.12, p.stone_shade),
        (1, mix(p.stone_shade, p.deep, 0.6)),
    )
    edge = "M" + terrace.span[1:]
    courses = "".join(
        f"M{x - 44},{y} L{x + 44},{y} M{x + shift},{y} L{x + shift},{y + 44}"
        for x in (0, BAY)
        for y, shift in ((280, 14), (324, -14), (368, 14))
    )
    arcade = (
        path(wall, face)
        + line(courses, p.deep, 2, 0.3)
        + line(edge, linear(0, 130, 0, PIER_FOOT, mix(p.stone, p.stone_shade, 0.3), p.stone_shade), 18)
    )
    return arcade + terrace.railing(p) + _deck(p) + terrace.fringe(p)


def veil(p, width):
    """The shimmer that fighters cannot pass, brightest at x = width."""
    sheet = path(
        rect(0, -20, width, STOREY + 40),
        linear(0, 0, width, 0, (0, p.water, 0), (0.7, p.water, 0.25), (1, p.water, 0.8)),
    )
    return sheet + path(
        "".join(sparkle(width * x, y, r) for x, y, r in ((0.7, 60, 12), (0.45, 200, 8), (0.8, 320, 9))), p.lamp
    )
