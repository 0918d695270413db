"""Plain white symbols for the faces of buttons. Each fits 32 units around the origin."""

from svg import INK, WHITE, arc, ellipse, path, polar, polygon, polyline, rect, scaled, shifted, star, turned

from .figure import Figure, flipped
from .lettering import word
from .palette import AZURE, CRIMSON, TONES, downward

PEARL = downward(-24, 24, WHITE, WHITE, "#cfdcfa")

_CROSS = "M-6,-22 L6,-22 L6,-6 L22,-6 L22,6 L6,6 L6,22 L-6,22 L-6,6 L-22,6 L-22,-6 L-6,-6Z"
_ARROW = "M26,0 L2,23 L2,10 L-23,10 L-23,-10 L2,-10 L2,-23Z"
_SPEAKER = "M-26,-9 L-15,-9 L1,-22 L1,22 L-15,9 L-26,9Z"


def _pearl(*shapes):
    figure = Figure(outline=7, inner_line=1.4)
    for shape in shapes:
        figure.flat(shape, PEARL)
    return figure


def _struck_out(markup):
    return markup + Figure().tube("M-21,-21 L21,21", CRIMSON, 5.5).done()


def plus():
    return _pearl(_CROSS).done()


def close():
    return _pearl(turned(_CROSS, 45)).done()


def forward():
    return _pearl(_ARROW).done()


def back():
    return _pearl(flipped(_ARROW)).done()


def play():
    return _pearl("M-16,-20 Q-16,-26 -10,-23 L22,-4 Q27,0 22,4 L-10,23 Q-16,26 -16,20Z").done()


def pause():
    return _pearl(rect(-18, -21, 13, 42, 4), rect(5, -21, 13, 42, 4)).done()


def check():
    tick = "M-25,2 L-15,-8 L-6,2 L15,-21 L25,-11 L-6,22Z"
    return Figure().flat(tick, downward(-20, 20, "#b4f85a", "#2fb83c")).line("M-6,7 L15,-16", WHITE, 2, 0.6).done()


def gear():
    tooth = ((19, -15), (26.5, -9), (26.5, 9), (19, 15))
    teeth = polygon(polar(0, 0, radius, 45 * i + angle) for i in range(8) for radius, angle in tooth)
    return _pearl(teeth).line(ellipse(0, 0, 12.5), "#b8c8f0", 2.5).flat(ellipse(0, 0, 8), "#3a3a8c", 2.4).done()


def home():
    house = "M0,-25 L27,0 L19,0 L19,23 L6,23 L6,7 L-6,7 L-6,23 L-19,23 L-19,0 L-27,0Z"
    return _pearl(rect(11, -22, 7, 14, 1), house).done()


def retry():
    head = [polar(0, 2, 29, 385), polar(0, 2, 19, 432), polar(0, 2, 6, 385)]
    return _pearl(polygon(arc(0, 2, 23, 100, 385) + head + arc(0, 2, 13, 385, 100))).done()


def sound():
    figure = _pearl(_SPEAKER)
    for radius in (13, 24):
        figure.tube(polyline(arc(0, 0, radius, 48, 132, steps=12)), WHITE, 4.2)
    return figure.done()


def sound_off():
    return _pearl(_SPEAKER).tube("M10,-8 L25,8 M25,-8 L10,8", CRIMSON, 5).done()


def music():
    notes = (
        "M-12,-18 L22,-26 L22,11 C22,23 2,24 2,14 C2,7 11,5 16,7 L16,-11 L-6,-6 "
        "L-6,17 C-6,29 -26,30 -26,20 C-26,13 -17,11 -12,13Z"
    )
    return _pearl(shifted(notes, 1, 0)).done()


def music_off():
    return _struck_out(music())


def info():
    figure = Figure().solid(ellipse(0, 0, 26), AZURE, 0.12)
    return figure.paint(ellipse(0, -13, 4.8) + rect(-4.2, -5, 8.4, 22, 3), WHITE).done()


def leave():
    door = Figure().tube("M2,-14 L2,-23 L-23,-23 L-23,23 L2,23 L2,14", PEARL, 5.5).done()
    return door + _pearl("M27,0 L12,15 L12,5.5 L-10,5.5 L-10,-5.5 L12,-5.5 L12,-15Z").done()


def video():
    figure = Figure().flat(rect(-27, -21, 54, 42, 7), downward(-21, 21, WHITE, "#dcd4fc"))
    for x in range(-21, 20, 9):
        figure.paint(rect(x, -17.5, 5.5, 4, 1) + rect(x, 13.5, 5.5, 4, 1), TONES["purple"].lip)
    return figure.paint("M-7,-10.5 L12,0 L-7,10.5Z", TONES["purple"].bottom).done()


def no_ads():
    sign = path(ellipse(0, 0, 25), WHITE) + path(scaled(word("AD", slant=0), 0.29), INK)
    ban = Figure(outline=5).flat(ellipse(0, 0, 28) + flipped(ellipse(0, 0, 22)), CRIMSON, 0.5)
    return sign + ban.line("M-17,-17 L17,17", CRIMSON, 4.5).done()


def dash():
    chevron = "M-11,-20 L1,-20 L17,0 L1,20 L-11,20 L4,0Z"
    return _pearl(shifted(chevron, -12, 0), shifted(chevron, 9, 0)).done()


def block():
    shield = "M0,-26 Q11,-18 22,-18 C23,4 15,19 0,27 C-15,19 -23,4 -22,-18 Q-11,-18 0,-26Z"
    figure = _pearl(shield).paint("M0,-18 Q8,-13 15,-12 C15,3 10,12 0,19Z", "#5a78f0")
    return figure.paint("M0,-18 Q-8,-13 -15,-12 C-15,3 -10,12 0,19Z", "#a8c8ff").done()


def charge():
    return _pearl(
        "M0,-27 L21,-4 L10,-4 L10,7 L-10,7 L-10,-4 L-21,-4Z", rect(-10, 12, 20, 6, 1), rect(-10, 23, 20, 4, 1)
    ).done()


def comet():
    tail = "M22,-2 C18,10 6,14 -20,24 L-11,11 L-26,10 L-11,-1 L-20,-5 C-6,-12 0,-21 11,-21 C21,-20 25,-10 22,-2Z"
    return _pearl(tail).paint(ellipse(10, -8, 8), "#22b8f0").paint(ellipse(11, -9, 4), WHITE).done()


def bolt(fill=PEARL):
    return Figure().flat("M-1,-27 L-19,5 L-4,5 L-10,27 L19,-8 L4,-8 L14,-27Z", fill).done()


def whirl():
    bands = ((0, 18, 5), (4, 8, 11), (2, -4, 17), (-1, -17, 23))
    return _pearl(
        *(
            f"M{x - w},{y} Q{x},{y - 7} {x + w},{y - 3}"
            f" Q{x + w - 2},{y + 7} {x},{y + 8} Q{x - w + 2},{y + 8} {x - w},{y}Z"
            for x, y, w in bands
        )
    ).done()


def nova():
    return _pearl(star(0, 0, 27, 13, 8)).paint(ellipse(0, 0, 8), "#ff6a2a").paint(ellipse(0, 0, 4), "#ffe04a").done()


def fist():
    figure = Figure().solid(rect(-13, 12, 26, 14, 3), AZURE)
    figure.flat("M-19,-8 L19,-8 L19,4 Q18,14 10,16 L-11,16 Q-20,12 -19,-8Z", PEARL)
    for x, top in ((-20, -20), (-10, -23), (0, -23), (10, -20)):
        figure.flat(rect(x, top, 10, -top, 4.8), PEARL)
    return figure.flat("M-22,0 Q-22,-5 -16,-5 L1,-4 Q7,1 1,6 L-10,7 L-12,13 Q-22,10 -22,0Z", PEARL).done()
