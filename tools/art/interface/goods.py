"""What the player earns and spends. Each fits 32 units around the origin."""

from svg import GOLD, INK, WHITE, ellipse, glow, group, light, polar, polygon, rect, shade, star

from . import glyphs
from .figure import Figure, glints
from .palette import CRIMSON, DEEP_GOLD, LEAF, PALE_GOLD, VIOLET, downward

HEALTH = "#ff3d58"
MANA = "#2f9cff"
_GLASS = "#e4f6ff"


def coin():
    figure = Figure().flat(ellipse(0, 2, 25), "#d8801a")
    figure.flat(ellipse(0, -1.5, 25, 23.5), downward(-25, 22, "#fff07a", "#ffb020"), 1.6)
    figure.paint(ellipse(0, -1.5, 17.5, 16.5), "#d87c14").paint(ellipse(0, -0.5, 16.5, 15.5), "#f4a424")
    return figure.paint(star(0, -1, 14.5, 5.8), "#fff6b8").gleam("M-21,-6 Q-17,-20 -3,-22", 1.4).done()


def gem():
    figure = Figure().flat("M-15,-20 L15,-20 L27,-5 L0,25 L-27,-5Z", "#f03fb8")
    figure.paint("M-14,-19 L14,-19 L9,-5 L-9,-5Z", "#ffc4f0").paint("M9,-5 L25,-5 L0,23Z", "#b01f98")
    figure.paint("M-25,-5 L-14,-19 L-9,-5Z M-9,-5 L9,-5 L0,23Z", "#ff86dc")
    return figure.add(glints((-11, -12, 8))).done()


def _potion(flask, liquid, colour):
    figure = Figure().flat(flask, _GLASS).paint(liquid, downward(-2, 24, light(colour, 0.15), colour, shade(colour)))
    figure.paint(ellipse(5, 14, 2.6) + ellipse(1, 7, 1.6), WHITE, 0.6).gleam("M-9,4 Q-15,11 -11,19", 1.7)
    return figure.solid(rect(-6, -28, 12, 9, 2.5), "#d89a5a").flat(rect(-9.5, -21, 19, 5.5, 2.7), _GLASS).done()


def health_potion():
    flask = "M-6,-18 L6,-18 L6,-12 C29,-6 27,27 0,27 C-27,27 -29,-6 -6,-12Z"
    return _potion(flask, "M-17,0 Q-8,-4 0,0 Q9,3 17,0 C25,32 -25,32 -17,0Z", HEALTH)


def mana_potion():
    flask = "M-6,-18 L6,-18 L6,-9 L22,19 Q25,27 16,27 L-16,27 Q-25,27 -22,19 L-6,-9Z"
    return _potion(flask, "M-8,-1 L8,-1 L20,20 Q21,25 16,25 L-16,25 Q-21,25 -20,20Z", MANA)


def bean():
    figure = Figure().tube("M-4,2 Q-4,-8 -9,-14", "#d4f86a", 2.5)
    figure.solid("M-8,-13 C-4,-25 -15,-30 -24,-25 C-24,-15 -15,-11 -8,-13Z", "#b4ec50")
    figure.solid("M-22,20 C-31,7 -20,-1 -10,1 C-2,2 2,-2 2,-10 C3,-25 25,-25 26,-7 C27,18 -7,36 -22,20Z", LEAF)
    return figure.gleam("M9,-14 Q20,-17 20,-3", 1.9).paint("M-8,4 Q3,6 5,-5 Q8,10 -8,4Z", "#f6ffd0").done()


def stamina():
    return (
        glyphs.bolt(downward(-24, 24, "#fffb9b", "#ffd21c", "#ff8c1a"))
        + Figure().line("M1,-23 L-12,1", WHITE, 2, 0.8).done()
    )


def ticket():
    stub = "M-26,-15 L26,-15 L26,-5 C19,-5 19,5 26,5 L26,15 L-26,15 L-26,5 C-19,5 -19,-5 -26,-5Z"
    figure = (
        Figure().flat(stub, downward(-15, 15, "#ff8a70", "#ea2f4c")).line(rect(-16, -10, 32, 20, 2), PALE_GOLD, 1.6)
    )
    return group(figure.paint(star(0, 0.6, 8.5, 3.8, 5), PALE_GOLD).done(), scale=0.96, turn=-18)


def _faceted_star(face, facet):
    figure = Figure().flat(star(0, 2.5, 29, 15, 5), face)
    for tip in range(0, 360, 72):
        figure.paint(polygon([(0, 2.5), polar(0, 2.5, 26.5, tip), polar(0, 2.5, 13.8, tip + 36)]), facet, 0.55)
    return figure


def gold_star():
    return _faceted_star(downward(-24, 24, "#fff7a0", GOLD), "#f08a10").add(glints((-6, -5, 6))).done()


def empty_star():
    return _faceted_star(downward(-24, 24, "#4a4490", "#6660ac"), "#38327a").done()


def gift():
    figure = Figure().solid(rect(-21, -2, 42, 29, 3), CRIMSON).solid(rect(-25, -11, 50, 13, 3), "#ff5f7a")
    figure.flat(rect(-5, -11, 10, 38, 1), GOLD)
    figure.solid("M0,-12 C-8,-35 -29,-24 -16,-12Z", GOLD).solid("M0,-12 C8,-35 29,-24 16,-12Z", GOLD)
    return figure.flat(ellipse(0, -13, 4.5), GOLD).done()


def crown():
    figure = Figure().flat("M-20,16 L-25,-12 L-11,0 L0,-20 L11,0 L25,-12 L20,16Z", downward(-16, 16, "#fff07a", GOLD))
    figure.paint("M-19,15 L-23,-9 L-15,-2 L-13,15Z", DEEP_GOLD)
    for x, y in ((-24, -13), (0, -21), (24, -13)):
        figure.flat(ellipse(x, y, 3.8), PALE_GOLD)
    return figure.solid(rect(-22, 14, 44, 9, 3), DEEP_GOLD).flat(star(0, 4, 7, 4.9), CRIMSON, 1.5).done()


def pass_card():
    figure = Figure().solid(rect(-26, -18, 52, 36, 5), VIOLET, 0.12).line(rect(-22, -14, 44, 28, 2.5), GOLD, 1.6)
    figure.add(glow(-9, 0, 14, WHITE, 0.6)).flat(star(-9, 0, 12, 4.6), GOLD, 1.4)
    return group(figure.line("M6,-5 L17,-5 M6,1 L17,1 M6,7 L12,7", PALE_GOLD, 2.6).done(), turn=-12)


def padlock():
    figure = Figure().flat(
        "M-16,0 L-16,-11 C-16,-32 16,-32 16,-11 L16,0 L8,0 L8,-11 C8,-22 -8,-22 -8,-11 L-8,0Z", "#d3deef"
    )
    figure.solid(rect(-21, -4, 42, 31, 6), GOLD)
    return figure.paint(ellipse(0, 8, 4.8), INK).line("M0,9 L0,18", INK, 4).done()
