"""The title screen's set pieces: the logo and the heroes' pedestals."""

from svg import ENERGY, GOLD, INK, WHITE, ellipse, group, path, scaled, shade, shifted, star, turned, warp, write_sprite

from .figure import Figure, both_sides, glints
from .lettering import gilded, word
from .palette import MARBLE, PALE_GOLD, ROCK, TONES, Tone, across, downward
from .panels import ribbon


def wings(colour="#dcebff"):
    """Two fans of blade feathers that spring from the origin."""
    wing = Figure(outline=9, inner_line=2.5)
    for angle, length in ((46, 100), (62, 126), (77, 150)):
        feather = scaled("M-12,0 L-13,-.7 L-2,-1 L13,-.6 L10,0Z", 1, length)
        wing.solid(shifted(turned(feather, angle), 14, 0), colour)
    return both_sides(wing.done())


def north_star():
    """The game's mark: a faceted gold star with a heart of energy."""
    mark = Figure(outline=9, inner_line=2.5).flat(star(0, 0, 46, 16), GOLD)
    for quarter in range(4):
        mark.paint(turned("M0,-42 L0,0 L-10,-10Z", 90 * quarter), PALE_GOLD)
    return mark.flat(star(0, 0, 15, 10), ENERGY).paint("M0,-12 L0,0 L-12,0 L-6,-6Z", WHITE, 0.8).done()


def _logo():
    def arch(x, y):
        spread = (x / 203) ** 2
        return x, (y - 27) * (1 + spread * 0.1) - (1 - spread) * 9 + 24

    subtitle = scaled(word("ARENA", gap=24, slant=0), 0.34)
    return (
        group(wings(), 0, -44, (1, 0.9))
        + group(north_star(), 0, -84)
        + group(ribbon(300, 69, TONES["blue"]), 0, 69, 0.7)
        + group(path(shifted(subtitle, 0, 1.5), INK, INK, 6) + path(subtitle, WHITE), 0, 64)
        + gilded(warp(word("ASTRION"), arch), Tone(WHITE, "#4fa8ff", "#2a55d0"))
        + glints((-172, -38, 16), (186, 22, 12))
    )


def _pedestal(stone, shadow, trim, pool, rune):
    figure = Figure(outline=7, inner_line=2.2)
    figure.flat("M-92,20 L-76,58 L-56,62 L-42,92 L-22,88 L0,124 L24,86 L44,90 L58,58 L76,54 L92,20Z", ROCK)
    facets = "M-90,21 L-75,56 L-58,60 L-50,30Z M-46,30 L-41,89 L-24,85 L-12,34Z M-6,36 L-14,96 L0,121 L12,36Z"
    figure.paint(facets + " M30,34 L28,84 L42,87 L46,34Z", "#a97fa0")
    drum = across(-110, 110, shadow, stone, stone, shadow, shade(shadow))
    figure.flat("M-112,4 L-108,26 C-80,56 80,56 108,26 L112,4Z", drum).flat(ellipse(0, 4, 112, 27), trim)
    figure.flat("M-96,-6 L-96,3 C-90,31 90,31 96,3 L96,-6Z", drum)
    figure.flat(ellipse(0, -6, 96, 21), downward(-27, 16, shadow, stone))
    figure.paint(ellipse(0, -6, 72, 14.5), pool).line(ellipse(0, -6, 72, 14.5), rune, 3)
    figure.paint(shifted(scaled(star(0, 0, 60, 20), 1, 0.2), 0, -6), rune)
    for x in (-88, -48, 0, 48, 88):
        figure.flat(star(x, 40 - (x / 88) ** 2 * 13, 6.5, 4.4), rune, 1.4)
    return figure.done()


def draw():
    write_sprite("ui/logo", 660, 390, group(_logo(), 330, 206, 1.47))
    lit = _pedestal(MARBLE, "#9a88cc", downward(-24, 30, GOLD, "#fff0a0"), "#2a55d0", ENERGY)
    write_sprite("ui/pedestal", 400, 280, group(lit, 200, 56, 1.7))
    plain = _pedestal("#dcd8f8", "#7c70bc", "#c8c4ec", "#4a4498", "#a8b4f8")
    write_sprite("ui/pedestal_small", 260, 182, group(plain, 130, 36, 1.1))
