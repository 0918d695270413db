"""Chests, pots and heaps for treasure. Each fits 64 units around the origin."""

import math
import random
from typing import NamedTuple

from svg import ENERGY, GOLD, INK, ellipse, glow, group, mix, rect, shade, star

from .figure import Figure, flipped
from .palette import PALE_GOLD, WOOD, across, downward


class Finish(NamedTuple):
    body: str
    trim: str = GOLD
    jewel: str = ENERGY


WOODEN = Finish(WOOD, jewel=PALE_GOLD)


def heap(piece, backing, half_width, height, size=0.42):
    """A mound of copies of piece that stands on y = 0; backing fills the gaps between them."""
    chance = random.Random(half_width + height)
    w, step = half_width, size * 40
    mound = f"M{-w},2 C{-w * .6},{-height * 1.1} {w * .6},{-height * 1.1} {w},2Z"
    markup = Figure(outline=4).flat(mound, backing).done()
    rows = max(1, round(height / (step * 0.62)))
    for row in range(rows):
        y = -height * (1 - (row + 1) / rows) * 0.9 - 3
        count = round((2 * w - step) / step * (row + 1) / rows) + (row == rows - 1)
        for i in sorted(range(count), key=lambda _: chance.random()):
            x = (i - (count - 1) / 2) * step * 0.95
            markup += group(piece, x, y + chance.uniform(-2, 2), size, chance.uniform(-28, 28))
    return markup


def coin_stack(count):
    """Coins piled upward from the origin."""
    figure = Figure(outline=4.5, inner_line=1.4)
    for i in range(count):
        x, y = 1.2 * math.sin(i * 2.3), -7 * i
        edge = f"M{x - 17},{y - 7} L{x - 17},{y} C{x - 16},{y + 9} {x + 16},{y + 9} {x + 17},{y} L{x + 17},{y - 7}Z"
        figure.flat(edge, across(-17, 17, "#d8801a", "#ffd84a", "#f4a424", "#c8701a"))
    figure.flat(ellipse(x, y - 7, 17, 7), downward(y - 14, y, "#fff6a0", GOLD))
    return figure.paint(ellipse(x, y - 7, 11, 4), "#f0a020").done()


def _chest_box(finish):
    box = Figure(outline=5.5).solid("M-44,8 L44,8 L40,52 L-40,52Z", finish.body, 0.08)
    box.line("M-40,26 L40,26 M-40,38 L40,38", shade(shade(finish.body)), 1.4, 0.7)
    strap = "M33,10 L45,10 L41,53 L31,53Z"
    box.solid(strap, finish.trim).solid(flipped(strap), finish.trim)
    box.solid(rect(-43, 47, 86, 8, 3), finish.trim).solid(rect(-47, 5, 94, 10, 3), finish.trim)
    for x, y in ((-37.5, 24), (37.5, 24), (-36.5, 38), (36.5, 38)):
        box.paint(ellipse(x, y, 1.8), shade(shade(finish.trim)))
    box.solid("M-12,3 L12,3 L12,22 L0,31 L-12,22Z", finish.trim)
    return box.flat(star(0, 15, 8.5, 5.2), finish.jewel, 1.5).done()


def closed_chest(finish):
    lid = Figure(outline=5.5).solid("M-45,8 C-47,-22 -38,-32 -24,-32 L24,-32 C38,-32 47,-22 45,8Z", finish.body, 0.1)
    lid.line("M-42,-8 L42,-8 M-38,-21 L38,-21", shade(shade(finish.body)), 1.4, 0.7).gleam(
        "M-18,-26 Q0,-27 18,-26", 1.5, 0.6
    )
    strap = "M33,8 C34,-18 30,-28 21,-33 L30,-33 C42,-30 48,-18 46,8Z"
    lid.solid(strap, finish.trim).solid(flipped(strap), finish.trim)
    return group(lid.done() + _chest_box(finish), 0, -10)


def open_chest(finish, contents, shine=PALE_GOLD):
    """contents stand on y = 0, which becomes the chest's brim."""
    lid = Figure(outline=5.5).solid("M-42,8 L-47,-34 Q-47,-48 -32,-48 L32,-48 Q47,-48 47,-34 L42,8Z", finish.trim, 0.06)
    lining = downward(-40, 8, shade(finish.body), mix(finish.body, INK, 0.7))
    lid.flat("M-35,8 L-39,-32 Q-39,-40 -30,-40 L30,-40 Q39,-40 39,-32 L35,8Z", lining)
    return lid.done() + glow(0, -10, 50, shine, 0.95) + group(contents, 0, 7) + _chest_box(finish)


def pot(finish, contents):
    """contents stand on y = 0, which becomes the pot's brim."""
    figure = Figure(outline=5.5)
    handle = "M38,8 C56,2 56,28 41,28"
    figure.tube(handle, finish.trim, 4).tube(flipped(handle), finish.trim, 4)
    figure.solid(rect(-27, 46, 54, 9, 4), finish.trim)
    figure.solid("M-31,0 L31,0 C54,16 46,50 20,50 L-20,50 C-46,50 -54,16 -31,0Z", finish.body, 0.16)
    figure.line("M-41,22 Q0,34 41,22", INK, 7.5).line("M-41,22 Q0,34 41,22", finish.trim, 4).gleam(
        "M14,11 Q28,9 35,18", 1.8, 0.6
    )
    figure.flat(star(0, 28, 12, 6.5), finish.jewel).solid(rect(-39, -7, 78, 12, 6), finish.trim)
    return group(contents, 0, -6) + figure.done()
