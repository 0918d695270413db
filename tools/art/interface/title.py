"""The title screen's set pieces: the logo and the heroes' pedestals."""

from svg import (
    ENERGY,
    GOLD,
    INK,
    WHITE,
    ellipse,
    group,
    light,
    path,
    points,
    polyline,
    scaled,
    shade,
    shifted,
    star,
    turned,
    warp,
    write_sprite,
)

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


def floating_rock():
    """The crag that hangs under a platform 184 units wide, from y = 20 to 124."""
    spurs = (  # back to front: the lit side, then the side in shadow
        ("M-92,20 L-86,44 L-76,50 L-66,74 L-60,46 L-64,20Z", "L-52,58 L-40,52 L-36,20 L-64,20 L-60,46"),
        ("M40,20 L44,52 L56,58 L66,78 L68,48 L66,20Z", "L76,54 L86,44 L92,20 L66,20 L68,48"),
        ("M-34,20 L-28,84 L-14,94 L0,124 L4,88 L-2,20Z", "L14,98 L28,86 L36,20 L-2,20 L4,88"),
        ("M-62,20 L-56,58 L-46,66 L-34,98 L-31,62 L-36,20Z", "L-22,72 L-12,62 L-6,20 L-36,20 L-31,62"),
        ("M0,20 L6,56 L18,64 L32,94 L34,58 L28,20Z", "L42,68 L52,56 L58,20 L28,20 L34,58"),
    )
    crag = Figure(outline=7, inner_line=1.4)
    for lit, far_side in spurs:
        tip = max(points(lit), key=lambda point: point[1])
        shadow = f"{polyline([tip])} {far_side}Z"
        crag.flat(lit + shadow, INK, 2.8).paint(shadow, downward(20, 120, "#54468e", ROCK))
        crag.paint(lit, downward(24, 110, "#8a6aa0", "#d8a48c", "#a97fa0"))
    return crag


def island(turf="#5cc46a"):
    """A floating rock under a lawn that is centred on (0, 10)."""
    fringe = "".join(f" Q{x + 13},{48 - abs(x + 13) * .2} {x},{32 - abs(x) * .2}" for x in range(78, -105, -26))
    figure = floating_rock().flat(f"M-104,11 C-100,-16 100,-16 104,11{fringe}Z", shade(turf))
    return figure.paint(ellipse(0, 9, 100, 17), across(-100, 100, light(turf, 0.6), turf)).done()


def _pedestal(stone, shadow, trim, pool, rune):
    figure = floating_rock()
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
    # The opponents' side: dark stone with a crimson rim, so that the two sides of a lobby face each other.
    foe = _pedestal("#8a7ed0", "#3a2f7c", downward(-24, 30, "#ff8a70", "#ea2f4c"), "#961a48", "#ff8a70")
    write_sprite("ui/pedestal_foe", 400, 280, group(foe, 200, 56, 1.7))
