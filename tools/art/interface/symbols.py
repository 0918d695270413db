"""Coloured pictures that stand for places, modes and statistics. Each fits 32 units around the origin."""

from svg import ENERGY, GOLD, INK, WHITE, arc, ellipse, glow, group, polygon, rect, shade, star

from . import glyphs, goods
from .figure import Figure, both_sides, flipped, glints, scatter
from .palette import AZURE, BONE, CRIMSON, DEEP_GOLD, LEAF, LEATHER, MARBLE, PAPER, TONES, VIOLET, across, downward

_FLAME = (
    "M2,-28 C4,-16 13,-14 14,-5 C17,-7 18,-11 18,-14 C30,4 24,27 0,27"
    " C-22,27 -28,6 -17,-10 C-16,-6 -14,-4 -12,-3 C-14,-14 -7,-23 2,-28Z"
)


def sword():
    figure = (
        Figure()
        .flat("M-5.5,10 L-5.5,-25 L0,-35 L5.5,-25 L5.5,10Z", WHITE)
        .paint("M0,9 L0,-32 L4.5,-25 L4.5,9Z", "#a8bce8")
    )
    figure.flat(rect(-3, 12, 6, 14, 1), LEATHER).flat(rect(-13, 8, 26, 6.5, 3), GOLD)
    return figure.flat(ellipse(0, 28, 4.2), GOLD).flat(star(0, 11, 5, 3.5), ENERGY, 1.3).done()


def swords():
    return scatter(sword(), (0, 1, 1, 43), (0, 1, 1, -43))


def attack():
    return group(sword(), 0, 0, 1.08, 45)


def heart():
    shape = "M0,-13 C7,-28 27,-23 27,-7 C27,7 12,16 0,25 C-12,16 -27,7 -27,-7 C-27,-23 -7,-28 0,-13Z"
    return Figure().solid(shape, goods.HEALTH, 0.16).gleam("M-20,-5 Q-20,-17 -9,-15", 2).done()


def drop():
    shape = "M0,-28 C6,-15 20,-6 20,8 C20,33 -20,33 -20,8 C-20,-6 -6,-15 0,-28Z"
    return Figure().solid(shape, goods.MANA, 0.16).gleam("M-9,-2 Q-16,8 -9,17", 2).add(glints((5, 7, 8))).done()


def flame():
    figure = Figure().flat(_FLAME, downward(-26, 26, "#ff8c2a", "#f0283c"))
    figure.paint(
        "M1,-11 C4,-2 15,4 14,13 C13,29 -15,29 -14,12 C-13,8 -11,5 -9,4 C-8,7 -7,7 -6,8 C-7,0 -4,-6 1,-11Z", "#ffc828"
    )
    return figure.paint("M0,8 C3,13 7,15 7,19 C6,27 -7,27 -7,19 C-7,15 -2,13 0,8Z", "#fffbd0").done()


def power():
    return flame() + group(glyphs.fist(), 0, 7, 0.68)


def upgrade():
    green = downward(-26, 26, *TONES["green"][:2])
    figure = Figure().flat("M0,-27 L24,0 L11,0 L11,25 L-11,25 L-11,0 L-24,0Z", green)
    return figure.line("M-15,-4 L0,-20 M-6,-1 L-6,20", WHITE, 2.4, 0.6).done()


def trophy():
    figure = Figure()
    handle = "M14,-17 L25,-17 C26,-4 19,2 10,3"
    figure.tube(handle, DEEP_GOLD, 3.6).tube(flipped(handle), DEEP_GOLD, 3.6).flat(rect(-4, 6, 8, 13, 1), DEEP_GOLD)
    figure.solid("M-17,-25 L17,-25 C18,0 10,9 0,10 C-10,9 -18,0 -17,-25Z", GOLD).solid(
        rect(-15, 17, 30, 10, 3), LEATHER
    )
    return figure.paint(star(0, -9, 9.5, 4.2, 5), WHITE).done()


def helmet(metal="#e9f0fb", mask="#ff4d3d", eyes=ENERGY, horned=False):
    side = Figure()
    if horned:
        side.solid("M15,-1 C30,-3 32,-18 25,-28 C25,-18 21,-14 13,-14Z", BONE)
    else:
        side.solid(
            "M15,6 C22,5 26,1 28,-4 L24,-5 C27,-8 29,-12 29,-16 L24,-14 C27,-18 28,-23 27,-28 C21,-22 16,-17 14,-10Z",
            GOLD,
        )
        side.line("M24,-5 L19,-2 M24,-14 L19,-8", INK, 1.3)
    eye = "M2.5,5 L12,1.5 C12,7.5 5,9 2.5,5Z"
    figure = Figure().solid("M-18,-2 C-19,-30 19,-30 18,-2 C19,12 12,22 0,28 C-12,22 -19,12 -18,-2Z", metal, 0.14)
    figure.gleam("M-14,-11 Q-12,-18 -6,-20", 1).solid(
        "M0,-28 C5,-24 5,-16 3,-8 L-3,-8 C-5,-16 -5,-24 0,-28Z", mask if horned else AZURE
    )
    figure.flat("M-15,-5 L15,-5 C16,6 12,12 0,16 C-12,12 -16,6 -15,-5Z", "#1c1a58", 1.4).paint(eye + flipped(eye), eyes)
    figure.solid("M-17,8 Q-9,13 0,10 Q9,13 17,8 C16,17 9,24 0,28 C-9,24 -16,17 -17,8Z", mask)
    figure.paint("M-10,16 Q0,20 10,16 Q0,23 -10,16Z", shade(shade(mask)), 0.7)
    figure.solid("M-19,-11 L0,-6 L19,-11 L19,-4 L0,2 L-19,-4Z", GOLD, 0.14).flat(star(0, -6, 6.5, 3.6), eyes, 1.4)
    return both_sides(side.done()) + figure.done()


def shop():
    figure = Figure().solid(rect(-22, -6, 44, 31, 2), PAPER, 0.1).flat(rect(-16, 7, 13, 18, 2), "#a8603a")
    figure.flat(rect(3, 7, 14, 11, 2), "#7fdcff")
    for i in range(4):
        stripe = f"M{i * 10 - 20},-24 L{i * 10 - 10},-24 L{i * 14 - 14},-4 Q{i * 14 - 21},7 {i * 14 - 28},-4Z"
        figure.flat(stripe, WHITE if i % 2 else CRIMSON)
    return figure.done()


def scroll():
    figure = Figure().solid(rect(-20, -20, 36, 42, 2), PAPER, 0.1)
    figure.solid(rect(-25, -27, 46, 10, 5), "#f0cc8a").solid(rect(-25, 17, 46, 10, 5), "#f0cc8a")
    figure.line("M-12,-9 L8,-9 M-12,-1 L2,-1 M-12,7 L-4,7", "#a8703e", 2.6)
    return figure.flat("M2,6 L7,1 L12,6 L22,-7 L28,-2 L12,17Z", "#52d844").done()


def wheel():
    figure = Figure().flat(ellipse(0, 2, 26), GOLD)
    for i, colour in enumerate((CRIMSON, WHITE, AZURE, WHITE, LEAF, WHITE, VIOLET, WHITE)):
        figure.flat(polygon([(0, 2)] + arc(0, 2, 21, i * 45, i * 45 + 45, steps=6)), colour, 1.2)
    return figure.flat(ellipse(0, 2, 5), GOLD).flat("M-7,-28 L7,-28 L0,-14Z", CRIMSON).done()


def hourglass():
    figure = Figure().flat(
        "M-15,-20 L15,-20 C16,-6 4,-4 4,0 C4,4 16,6 15,20 L-15,20 C-16,6 -4,4 -4,0 C-4,-4 -16,-6 -15,-20Z", "#d4f6ff"
    )
    figure.paint("M-11,-11 L11,-11 L1,-2 L1,9 L13,19 L-13,19 L-1,9 L-1,-2Z", "#ffa826")
    return figure.solid(rect(-20, -27, 40, 8, 4), GOLD).solid(rect(-20, 19, 40, 8, 4), GOLD).done()


def tower():
    stone = across(-16, 16, (0, MARBLE), (0.6, MARBLE), (0.62, "#b9a6d6"), (1, "#b9a6d6"))
    figure = Figure().flat("M-12,-6 L12,-6 L16,27 L-16,27Z", stone).flat(rect(-17, -9, 34, 8, 2), stone)
    figure.solid("M0,-28 Q7,-15 20,-9 L-20,-9 Q-7,-15 0,-28Z", VIOLET).flat(
        "M-6,27 L-6,19 Q0,10 6,19 L6,27Z", "#4a22a0"
    )
    return figure.flat(rect(-3, 2, 6, 8, 3), "#ffe04a", 1.5).done()


def endless():
    loop = "M0,0 C8,-16 25,-15 25,0 C25,15 8,16 0,0 C-8,-16 -25,-15 -25,0 C-25,15 -8,16 0,0Z"
    figure = Figure().tube(loop, across(-26, 26, "#ffe45c", "#ff9d1c", CRIMSON), 7)
    return figure.gleam("M-24,-2 Q-21,-13 -10,-10", 1.2).gleam("M7,-8 Q17,-15 23,-6", 1.2).done()


def chart():
    figure = Figure().flat("M-26,-17 L-9,-23 L9,-17 L26,-23 L26,18 L9,24 L-9,18 L-26,24Z", PAPER)
    figure.paint("M-9,-22 L9,-16 L9,23 L-9,17Z", "#ecc888").paint(
        "M-23,-6 Q-16,-18 -6,-10 Q-6,-1 -14,-2 Q-20,2 -23,-6Z", LEAF
    )
    for x, y in ((-18, 14), (-11, 9), (-3, 9), (4, 8), (9, 2)):
        figure.paint(ellipse(x, y, 2), LEATHER)
    return figure.line("M11,-13 L21,-3 M21,-13 L11,-3", "#ea2f4c", 4).done()


def skull():
    shape = "M0,-26 C30,-26 30,8 15,13 L14,24 Q0,28 -14,24 L-15,13 C-30,8 -30,-26 0,-26Z"
    socket = "M4,-1 L17,-7 C21,7 6,11 4,-1Z"
    figure = Figure().solid(shape, BONE, 0.12).paint(socket + flipped(socket) + "M0,7 L4,14 L-4,14Z", INK)
    return figure.line("M-7,19 L-7,25 M0,19 L0,26 M7,19 L7,25 M6,-25 L3,-18 L7,-14", INK, 1.8).done()


def rate():
    bubble = (
        "M-18,-25 L18,-25 Q27,-25 27,-16 L27,9 Q27,18 18,18 L-2,18"
        " L-15,28 L-13,18 L-18,18 Q-27,18 -27,9 L-27,-16 Q-27,-25 -18,-25Z"
    )
    return Figure().flat(bubble, glyphs.PEARL).done() + group(goods.gold_star(), 0, -4, 0.6)


def social():
    def person(colour):
        return Figure().solid("M-16,22 C-17,-3 17,-3 16,22Z", colour).solid(ellipse(0, -8, 10.5), colour).done()

    return group(person(LEAF), -15, -4, 0.8) + group(person(GOLD), 15, -4, 0.8) + group(person("#5cb8ff"), 0, 4)


def purify():
    figure = Figure().flat("M0,-28 L11,-11 L0,6 L-11,-11Z", ENERGY).paint("M0,-26 L0,4 L-9.5,-11Z", "#e0ffff")
    figure.flat("M-4,14 L4,14 L6,22 L13,27 L-13,27 L-6,22Z", DEEP_GOLD).solid("M-23,1 L23,1 C20,22 -20,22 -23,1Z", GOLD)
    return glow(0, -8, 22, ENERGY, 0.7) + figure.flat(star(-21, -15, 7, 2.8) + star(21, -19, 6, 2.4), WHITE, 0.5).done()


def flag():
    figure = Figure().solid("M-15,-23 C-3,-30 8,-15 25,-21 L17,-8 L25,4 C8,10 -3,-5 -15,2Z", CRIMSON)
    figure.paint(star(2, -10, 7, 2.8), WHITE).flat(rect(-19, -22, 5, 50, 2.5), shade(PAPER))
    return figure.flat(ellipse(-16.5, -24, 4.2), GOLD).done()


def mystery():
    figure = Figure().solid(rect(-24, -24, 48, 48, 10), VIOLET, 0.12)
    return figure.tube("M-9,-8 C-8,-19 10,-18 9,-8 C9,-2 0,-2 0,4", WHITE, 5.5).flat(ellipse(0, 15, 4.2), WHITE).done()
