"""Heraldry: the emblems that open and close a fight, the difficulties' shields and the app's icon."""

import random

from svg import ENERGY, GOLD, INK, WHITE, arc, glow, group, path, polar, polygon, polyline, radial, rect, scaled

from . import goods, symbols
from .accents import rays
from .figure import Figure, both_sides, glints, resized, scatter, write_centred
from .lettering import gilded, word
from .palette import GILT, PALE_GOLD, SILVER, TONES, Tone, downward
from .title import north_star, wings

_SHIELD = "M0,-62 Q26,-46 54,-46 C58,10 38,46 0,68 C-38,46 -58,10 -54,-46 Q-26,-46 0,-62Z"


def shield(tone, metal=GILT):
    figure = Figure(outline=9, inner_line=2.5).flat(_SHIELD, downward(-62, 68, *metal))
    figure.flat(scaled(_SHIELD, 0.82), downward(-50, 56, *tone))
    return figure.paint(scaled("M0,-62 L0,68 C-38,46 -58,10 -54,-46 Q-26,-46 0,-62Z", 0.79), WHITE, 0.16).done()


def laurels(colour=GOLD):
    """Two branches that rise around a circle of radius 100."""
    leaf = Figure(outline=5).solid("M0,0 C-12,-10 -9,-26 0,-36 C9,-26 12,-10 0,0Z", colour, 0.3).done()
    branch = Figure(outline=5).tube(polyline(arc(0, 0, 100, 62, 168)), colour, 3).done()
    branch += group(leaf, *polar(0, 0, 100, 64), 0.9, -28)
    for angle in range(76, 172, 18):
        x, y = polar(0, 0, 100, angle)
        branch += scatter(leaf, (x, y, 0.9, angle - 128), (x, y, 1, angle - 60))
    return both_sides(branch)


def _blast(width, height):
    """Nested jagged bursts, hottest in the middle."""
    chance = random.Random(5)
    spikes = polygon(
        polar(0, 0, chance.uniform(0.5, 0.6) if i % 2 else chance.uniform(0.8, 1), i * 180 / 14) for i in range(28)
    )
    layers = ((1, "#ea2f4c", INK), (0.86, "#ff8a29", None), (0.7, "#ffe04a", None), (0.5, WHITE, None))
    return "".join(path(scaled(spikes, width * size, height * size), fill, stroke, 4) for size, fill, stroke in layers)


def _knockout():
    return _blast(168, 116) + group(gilded(word("KO", gap=8, slant=0.22), TONES["red"]), 0, -4, 1.15, -7)


def _versus():
    bolt = Figure(outline=7).flat(
        "M40,-96 L-30,6 L-6,6 L-40,96 L32,-14 L8,-14Z", downward(-90, 90, ENERGY, WHITE, ENERGY)
    )
    letters = group(gilded(word("V"), TONES["blue"]), -33, -14) + group(gilded(word("S"), TONES["red"]), 33, 10)
    return glow(0, 0, 100, PALE_GOLD, 0.8) + _blast(96, 84) + bolt.done() + letters


def _victory():
    return (
        group(wings(), 0, 6, 1.14)
        + group(laurels(), 0, 12, 0.86)
        + group(shield(TONES["blue"]), 0, 10)
        + group(north_star(), 0, 10, 0.8)
        + resized(goods.crown(), 0, -76, 1.5)
        + glints((-118, -92, 12), (128, 58, 10), (104, -104, 7))
    )


def _endurance():
    return (
        group(wings(), 0, 6, 1.14)
        + group(laurels(), 0, 12, 0.86)
        + group(shield(TONES["purple"]), 0, 0, 1.1)
        + resized(symbols.endless(), 0, -2, 1.55)
        + group(north_star(), 0, -86, 0.7)
    )


def _defeat():
    ashen = Tone("#7c78b0", "#4c4884", "#34306c")
    crack = "M16,-54 L4,-34 L16,-24 L-6,34 L4,44 L0,66 L-6,46 L-16,36 L4,-22 L-6,-34 L6,-58Z"
    broken = shield(ashen, SILVER) + path(crack, INK) + resized(symbols.skull(), 0, 0, 1.3)
    drooping = group(wings("#9490c4"), 0, -16, (1.12, -1.2))
    return drooping + resized(symbols.sword(), 14, -22, 3.3, -158) + group(broken, 0, 16, 1.1, -8)


def _app_icon():
    tile = rect(-124, -124, 248, 248, 54)
    return (
        path(tile, radial(0, -10, 190, "#8fe4ff", "#2f7cf0", "#2a2c9c"))
        + rays(122, WHITE, 0.7)
        + resized(symbols.helmet(), 0, 4, 3.4)
        + glints((-84, 70, 14), (88, 58, 10), (46, -94, 9))
        + path(rect(-120, -120, 240, 240, 50), "none", downward(-120, 120, *GILT), 9)
    )


def draw():
    write_centred("hud/ko", 800, 560, _knockout(), 2.3)
    write_centred("hud/vs", 320, 320, _versus(), 1.55)
    write_centred("hud/win_emblem", 640, 420, _victory(), 1.6)
    write_centred("hud/endless_emblem", 640, 420, _endurance(), 1.6)
    write_centred("hud/lose_emblem", 640, 420, _defeat(), 1.6)
    write_centred("hud/laurels", 480, 400, group(laurels(), 0, -18), 1.8)
    write_centred("ui/app_icon", 512, 512, _app_icon(), 2)
    charges = (
        ("easy", "green", symbols.attack()),
        ("normal", "blue", symbols.swords()),
        ("hard", "red", symbols.skull()),
    )
    for name, tone, charge in charges:
        write_centred(f"icons/mode_{name}", 128, 128, shield(TONES[tone]) + group(charge, scale=1.2), 0.86)
