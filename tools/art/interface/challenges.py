"""Large illustrations: the two challenges and the thirty-day pass."""

from svg import (
    ENERGY,
    GOLD,
    INK,
    WHITE,
    ellipse,
    glow,
    group,
    line,
    path,
    polar,
    polyline,
    radial,
    rect,
    star,
    taper,
    turned,
)

from . import goods, symbols, tower
from .accents import rays
from .containers import coin_stack
from .figure import Figure, both_sides, glints, resized, scatter, write_centred
from .palette import GILT, MARBLE, PALE_GOLD, downward
from .panels import stud
from .title import island, north_star, wings


def _cloud():
    puffs = "".join(
        ellipse(*puff)
        for puff in ((-36, 6, 22, 14), (-10, -6, 26, 24), (20, 0, 22, 19), (42, 8, 18, 12), (0, 10, 44, 12))
    )
    return path(puffs, INK, INK, 7) + path(puffs, downward(-24, 22, WHITE, WHITE, "#c8b4f0"))


def _portal():
    swirl = "".join(
        turned(taper("M8,0 C50,-34 96,0 78,76", [0, 16, 10, 0], steps=14), turn) for turn in range(0, 360, 60)
    )
    vortex = path(ellipse(0, 0, 118), radial(0, 0, 118, "#ffe4ff", "#c060f8", "#3a1c98")) + path(
        swirl, WHITE, opacity=0.3
    )
    gate = Figure(outline=8, inner_line=3).tube(ellipse(0, 0, 128), downward(-140, 140, MARBLE, "#b9a6d6"), 30)
    for angle in range(0, 360, 45):
        gate.line(polyline([polar(0, 0, 113, angle + 22.5), polar(0, 0, 143, angle + 22.5)]), INK, 2.5)
        gate.flat(star(*polar(0, 0, 128, angle), 10, 6), ENERGY, 2)
    return vortex + gate.done()


def _endless():
    brazier = (
        Figure()
        .solid("M-8,0 L8,0 L12,44 L-12,44Z", MARBLE)
        .solid("M-24,-12 L24,-12 C20,10 -20,10 -24,-12Z", GOLD)
        .done()
    )
    torch = glow(0, -34, 54, "#ffb040", 0.9) + group(symbols.flame(), 0, -34) + brazier
    loop = "M0,0 C26,-52 80,-48 80,0 C80,48 26,52 0,0 C-26,-52 -80,-48 -80,0 C-80,48 -26,52 0,0Z"
    sign = Figure(outline=9, inner_line=3).tube(loop, downward(-46, 46, *GILT), 19).done()
    return (
        rays(250, "#f0d0ff", 0.9)
        + resized(island(), 0, 66, 1.5)
        + group(_portal() + sign, 0, -64)
        + both_sides(resized(symbols.sword(), 168, -128, 2.2, 28) + group(torch, 128, 40))
        + group(north_star(), 0, -200, 0.85)
        + scatter(_cloud(), (-150, 170, 1.1), (160, 146, 0.85))
    )


def _tower():
    floors = "".join(
        group(floor, 0, -tower.STOREY * (i + 1))
        for i, floor in enumerate((tower.lit_storey(), tower.storey(), tower.lit_storey()))
    )
    building = group(floors, scale=(0.9, 1)) + group(tower.roof(), 0, -3 * tower.STOREY + 6)
    return (
        rays(250, PALE_GOLD, 0.9)
        + group(_cloud(), 140, -56, 1.15)
        + resized(island(), 0, 104, 1.16)
        + resized(building, 0, 124, 0.42)
        + scatter(_cloud(), (-150, 4, 1.15), (138, 150, 1.1), (-140, 190, 0.8))
        + glints((-130, -150, 16), (160, 20, 12), (96, -196, 10))
    )


def _pass_card():
    card = rect(-230, -140, 460, 280, 30)
    face = (
        path(card, radial(0, -10, 280, "#d8a0ff", "#7a3fe6", "#3a1c98"), INK, 11)
        + rays(136, WHITE, 0.7)
        + path("M-222,60 L-70,-134 L-10,-134 L-200,110Z", WHITE, opacity=0.1)
        + line(rect(-220, -130, 440, 260, 22), downward(-130, 130, *GILT), 9)
        + scatter(stud(), (-212, -122), (212, -122), (-212, 122), (212, 122))
        + group(wings(), 0, 30, 1.1)
        + resized(north_star(), 0, 14, 1.75)
        + resized(goods.crown(), 0, -80, 1.4)
    )
    gold = group(coin_stack(5), -236, 164, 1.6) + resized(goods.coin(), -180, 150, 1.4)
    gems = resized(goods.gem(), 236, 128, 1.7, 16) + resized(goods.gem(), 176, 156, 1.25, -14)
    return group(face, 0, -10, 1, -5) + gold + gems + glints((-262, -60, 16), (266, -110, 20), (120, -180, 11))


def draw():
    write_centred("challenge/endless", 520, 520, _endless())
    write_centred("challenge/tower", 520, 520, _tower())
    write_centred("ui/pass_card", 600, 400, _pass_card())
