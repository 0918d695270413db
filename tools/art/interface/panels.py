"""Panels, cards, plates and ribbons: the stretchable surfaces that screens are built on."""

from svg import ENERGY, INK, WHITE, ellipse, group, line, mix, path, radial, rect, star, write_sprite

from .figure import Figure, both_sides, write_centred
from .palette import DEEP_GOLD, GILT, NIGHT, PALE_GOLD, TONES, across, downward

# The centre and the edge of each card's face.
CARDS = {
    "blue": ("#e4f6ff", "#7cbef8"),
    "gold": ("#fffde0", "#ffcc30"),
    "purple": ("#dcb0ff", "#8248e6"),
    "green": ("#f0ffd8", "#84dc68"),
    "red": ("#ffd4b8", "#f4586a"),
    "tan": ("#f4e2c0", "#dcc09c"),
    "dark": ("#4a44a8", "#262064"),
}


def ribbon(width, height, tone):
    """An arched banner around the origin; its folded tails reach 0.85 heights past each end."""
    u, h = width / 2, height
    tail = (
        f"M{u - h * .5},{-h * .2} L{u + h * .85},{-h * .12}"
        f" L{u + h * .55},{h * .3} L{u + h * .8},{h * .76} L{u - h * .5},{h * .7}Z"
    )
    fold = f"M{u},{h * .5} L{u - h * .5},{h * .7} L{u - h * .5},{h * .3}Z"
    end = path(tail, across(u, u + h * 0.8, tone.lip, tone.bottom), INK, 5) + path(
        fold, mix(tone.lip, INK, 0.5), INK, 4
    )
    band = f"M{-u},{-h * .46} Q0,{-h * .66} {u},{-h * .46} L{u},{h * .5} Q0,{h * .3} {-u},{h * .5}Z"
    braid = "".join(f"M{5 - u},{h * y} Q0,{h * (y - .2)} {u - 5},{h * y} " for y in (-0.36, 0.4))
    face = downward(-h * 0.56, h / 2, tone.top, tone.bottom, tone.bottom)
    return both_sides(end) + path(band, face, INK, 5) + line(braid, "#ffdf70", h * 0.036)


def stud():
    figure = Figure(outline=4.5, inner_line=2.5)
    figure.flat(star(0, 0, 28, 14), downward(-26, 26, PALE_GOLD, DEEP_GOLD))
    return figure.flat(star(0, 0, 12, 8.4), ENERGY).paint("M0,-9 L0,0 L-9,0Z", WHITE, 0.8).done()


def _panel():
    return (
        path(rect(1, 12, 398, 387, 56), INK, opacity=0.45)
        + path(rect(6, 5, 388, 385, 52), downward(5, 390, "#5a78f0", "#3438a8"), INK, 7.5)
        + line(rect(14, 13, 372, 369, 44), downward(13, 382, PALE_GOLD, GILT[1], "#d8881c"), 7.5)
        + line(rect(19.5, 18.5, 361, 358, 39), INK, 3, 0.3)
        + path(rect(42, 68, 316, 288, 32), downward(68, 356, "#fff8e6", "#f8dfb4"), INK, 4.5)
        + line(rect(49.5, 75.5, 301, 273, 26), "#e8c48a", 4.5, 0.7)
    )


def _card(centre, edge):
    return (
        path(rect(3, 10, 234, 229, 28), INK, opacity=0.22)
        + path(rect(4, 4, 232, 227, 26), radial(120, 118, 150, centre, edge), INK, 5)
        + line(rect(8.5, 8.5, 223, 218, 22), WHITE, 3, 0.3)
    )


def _card_header():
    strip = "M4,57 L4,30 C4,15.6 15.6,4 30,4 L210,4 C224.4,4 236,15.6 236,30 L236,57Z"
    return path(strip, downward(4, 57, "#f4f4f4", "#cccccc"), INK, 5) + line("M28,12 L212,12", WHITE, 4)


def _rimmed(radius, face, rim, rim_width):
    shape = rect(6.5, 6.5, 187, 59, radius)
    return path(shape, downward(6, 66, *face), INK, 11) + line(shape, rim, rim_width)


def _inset():
    return (
        path(rect(2, 5, 156, 153, 24), "#fffaf0")
        + path(rect(2, 2, 156, 152, 24), "#c99f6c")
        + path(rect(4, 8, 152, 144, 22), "#ecd0a0")
    )


def _glass():
    shape = rect(6, 6, 188, 188, 32)
    return (
        path(shape, downward(6, 194, (0, "#2e2e8c", 0.95), (1, "#1a1452", 0.97)))
        + line(shape, INK, 9)
        + line(shape, downward(6, 194, "#c4dcff", "#7f8ae0", "#5a5cc0"), 3.5)
        + line(rect(13, 13, 174, 174, 25), WHITE, 2, 0.1)
    )


def _bubble():
    return (
        path(rect(2, 10, 196, 149, 34), INK, opacity=0.3)
        + path(rect(4, 4, 192, 147, 32), downward(4, 151, *GILT), INK, 5.5)
        + path(rect(14, 14, 172, 125, 23), downward(14, 139, "#fff8e6", "#f8dfb4"), INK, 3.5)
    )


def draw():
    write_sprite("ui/panel", 400, 400, _panel(), slice=(82, 108, 82, 82))
    write_centred("ui/stud", 64, 64, stud())
    for name, tone in (
        ("ribbon", "red"),
        ("ribbon_blue", "blue"),
        ("ribbon_gold", "gold"),
        ("ribbon_purple", "purple"),
    ):
        # The whole arch lies in the stretched middle, so that it is one curve at any width.
        write_sprite(f"ui/{name}", 880, 170, group(ribbon(672, 116, TONES[tone]), 440, 72), slice=(108, 0, 108, 0))
    for name, colours in CARDS.items():
        write_sprite(f"ui/card_{name}", 240, 240, _card(*colours), slice=(34, 34, 34, 38))
    write_sprite("ui/card_header", 240, 61, _card_header(), slice=(34, 32, 34, 8))
    write_sprite("ui/pill", 200, 72, _rimmed(29.5, ("#17123f", "#302a78"), "#7f8ae0", 3), slice=(36, 35, 36, 35))
    write_sprite("ui/plate", 200, 72, _rimmed(20, NIGHT, downward(4, 68, *GILT), 4.5), slice=(28, 28, 28, 28))
    write_sprite("ui/inset", 160, 160, _inset(), slice=(32, 32, 32, 32))
    write_sprite("ui/glass", 200, 200, _glass(), slice=(42, 42, 42, 42))
    write_sprite("ui/bubble", 200, 160, _bubble(), slice=(40, 40, 40, 48))
    write_sprite("ui/rounded", 96, 96, path(rect(1, 1, 94, 94, 22), WHITE), slice=(24, 24, 24, 24))
    frame = rect(9, 9, 102, 102, 26)
    write_sprite("ui/frame", 120, 120, line(frame, INK, 15) + line(frame, WHITE, 8), slice=(38, 38, 38, 38))
    write_centred("ui/circle", 128, 128, path(ellipse(0, 0, 63), WHITE))
