"""The lucky wheel, in the pieces that move apart from each other."""

from svg import (
    ENERGY,
    GOLD,
    INK,
    WHITE,
    arc,
    ellipse,
    glow,
    group,
    light,
    line,
    path,
    polar,
    polygon,
    polyline,
    radial,
    rect,
    star,
)

from .buttons import disc, ring
from .figure import Figure, flipped, glints, write_centred
from .palette import CRIMSON, GILT, PALE_GOLD, TONES, downward
from .title import north_star

# Clockwise from the top, each chosen to set off the prize that lies on it.
SECTOR_COLOURS = ("#8248e6", "#ffd88a", "#ea2f6c", "#9ce4ff", "#2a72ea", "#ffd88a", "#ff7a2a", "#9cf0c0")
_SECTOR = 360 / len(SECTOR_COLOURS)
_RADIUS = 324
_RIM_RADIUS = 346
_BULBS = [polar(0, 0, _RIM_RADIUS, i * 22.5) for i in range(16)]


def _disc():
    edges = [(i - 0.5) * _SECTOR for i in range(len(SECTOR_COLOURS))]
    markup = ""
    for edge, colour in zip(edges, SECTOR_COLOURS):
        wedge = polygon([(0, 0)] + arc(0, 0, _RADIUS, edge, edge + _SECTOR, steps=12))
        markup += path(wedge, radial(0, 0, _RADIUS, (0.15, colour), (0.68, light(colour, 0.45)), (1, colour)))
    spokes = " ".join(polyline([(0, 0), polar(0, 0, _RADIUS - 4, edge)]) for edge in edges)
    pegs = "".join(ellipse(*polar(0, 0, _RADIUS - 24, edge), 9) for edge in edges)
    return markup + line(spokes, INK, 10) + line(spokes, GOLD, 4.5) + path(pegs, PALE_GOLD, INK, 3.5)


def _rim():
    band = line(ellipse(0, 0, _RIM_RADIUS), downward(-370, 370, "#5a78f0", "#3438a8"), 46)
    bulbs = "".join(
        path(ellipse(x, y, 11), "#f4b040", INK, 3.5) + path(ellipse(x - 3, y - 4, 3.5), PALE_GOLD) for x, y in _BULBS
    )
    return (
        line(ellipse(0, 0, _RADIUS - 10), INK, 18, 0.22)
        + band
        + ring(_RIM_RADIUS + 25, 10)
        + ring(_RIM_RADIUS - 23, 7)
        + bulbs
    )


def _lit_bulbs():
    return "".join(glow(x, y, 38, "#fff0a0") + path(ellipse(x, y, 10), WHITE) for x, y in _BULBS[::2])


def _mark():
    """Lights the sector at the top, and shades the others."""
    first, last = -_SECTOR / 2, _SECTOR / 2
    won = polygon([(0, 0)] + arc(0, 0, _RADIUS - 12, first, last, steps=12))
    others = polygon([(0, 0)] + arc(0, 0, _RADIUS, last, first + 360, steps=64))
    return line(won, PALE_GOLD, 22, 0.5) + line(won, WHITE, 9) + path(others, INK, opacity=0.28)


def _pointer():
    figure = Figure(outline=9, inner_line=3)
    figure.flat("M0,62 L-33,-8 C-48,-66 48,-66 33,-8Z", downward(-52, 60, *GILT))
    figure.solid("M0,42 L-23,-11 C-34,-52 34,-52 23,-11Z", CRIMSON)
    return figure.flat(star(0, -18, 15, 9), ENERGY, 2.5).done()


def _stand():
    """Two gilt legs that spread from behind the rim to a plinth, with a panel of night between them."""
    blue = TONES["blue"]
    leg = "M-62,-96 L-30,-96 L-112,40 L-156,40Z"
    figure = Figure(outline=9, inner_line=3).solid("M-40,-96 L40,-96 L122,40 L-122,40Z", "#5a3cc8", 0.1)
    figure.flat(leg, downward(-96, 40, *GILT)).flat(flipped(leg), downward(-96, 40, *GILT))
    figure.gleam("M-50,-84 C-70,-50 -90,-16 -118,28", 2.2)
    figure.flat(rect(-192, 34, 384, 58, 24), downward(34, 92, blue.top, blue.bottom, blue.lip))
    figure.flat(rect(-172, 30, 344, 16, 8), downward(30, 46, *GILT))
    figure.gleam("M-160,50 C-80,45 80,45 160,50", 2)
    studs = "".join(ellipse(x, 66, 8) for x in (-150, 150))
    figure.add(path(studs, GOLD, INK, 3)).flat(star(0, 66, 20, 12), ENERGY, 3)
    return figure.add(glints((-6, 60, 5))).done()


def draw():
    write_centred("wheel/disc", 660, 660, _disc())
    write_centred("wheel/rim", 780, 780, _rim())
    write_centred("wheel/lights", 780, 780, _lit_bulbs())
    write_centred("wheel/mark", 660, 660, _mark())
    write_centred("wheel/pointer", 100, 140, _pointer())
    write_centred("wheel/hub", 160, 160, disc(68, TONES["blue"]) + group(north_star(), scale=1.05))
    write_centred("wheel/stand", 410, 200, _stand())
