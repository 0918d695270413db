"""Belis, the fan dancer, whose peacock train opens further with each form."""

from svg import INK, WHITE, arc, ellipse, polar, polygon, polyline

from ..kit import deep, light, part
from .common_trails import RUMP
from .hero_shapes import bare_face, eyes, feather, jewel, lit_eyes, pointing


def eyed_feather(pen, place):
    pen.band(place("M0,0 C-3,-30 -17,-62 -16,-80 C-15,-94 -6,-98 0,-104 C6,-98 15,-94 16,-80 C17,-62 3,-30 0,0Z"), "cape")
    pen.line(place("M0,-8 L0,-70"), "trim", 1.4).fill(place(ellipse(0, -80, 10.5, 13)), "trim")
    pen.fill(place(ellipse(0, -79, 7.2, 9)), "glow").fill(place(ellipse(0, -78, 3.8, 5)), "under")


def portrait(pen, mask=None, lit=False):
    pen.cel("M-22,-10 C-34,-36 -20,-59 3,-59 C24,-59 35,-44 30,-20Z", "hair")
    bare_face(pen, "smile", "#b0304c").fill(ellipse(-2, -10, 4.5, 2.6), "#ff6f8e", 0.45)
    if mask:
        pen.band("M-22,-38 Q-4,-28 14,-29 Q26,-29 37,-37 C34,-22 30,-13 22,-12 L15,-16 L5,-11 C-8,-12 -16,-22 -22,-38Z", mask)
    lit_eyes(pen) if lit else eyes(pen, "#12a08c", lashes=True)
    fringe = "M-20,-40 C-12,-60 26,-62 31,-31 Q22,-33 17,-44 Q8,-30 -7,-29 Q-9,-14 -6,0 C-18,-8 -22,-24 -20,-40Z"
    pen.band(fringe, "hair").shine("M-12,-44 Q-2,-55 12,-52", 2, 0.8, light("hair", 0.9))
    pen.cel(ellipse(-15, -8, 3.6, 5), "trim")


def diadem(pen, plumes):
    for angle, length in plumes:
        eyed_feather(pen, pointing(8, -48, angle, length, 52))
    pen.band("M-14,-54 L4,-50 L15,-62 L22,-50 L30,-50 L29,-42 L16,-39 L-14,-47Z", "trim")
    jewel(pen, 15, -48, 6.5)


@part("head/fan_pupil", variants=["hurt"])
def pupil(pen):
    eyed_feather(pen, pointing(-10, -44, -18, 42, 56))
    portrait(pen)
    pen.cel(ellipse(-14, -48, 5), "trim")


@part("head/fan_dancer", variants=["hurt"])
def dancer(pen):
    for angle in (-42, -12):
        eyed_feather(pen, pointing(-10, -44, angle, 48, 56))
    portrait(pen, "cloth")
    jewel(pen.cel(ellipse(-13, -47, 7), "trim"), -13, -47, 4.5)


@part("head/fan_mistress", variants=["hurt"])
def mistress(pen):
    portrait(pen, "trim")
    diadem(pen, [(-36, 38), (26, 36), (-4, 46)])


@part("head/fan_empress", variants=["hurt"])
def empress(pen):
    portrait(pen, "under", lit=True)
    diadem(pen, [(-66, 42), (52, 36), (-36, 48), (24, 46), (-6, 56)])


@part("head_back/dancer_braid", motion="cloth", root=(-18, -42))
def braid(pen):
    pen.band("M-58,-14 C-66,-4 -78,-2 -90,-8 C-82,-10 -78,-26 -62,-24Z", "hair")
    for x, y, radius in ((-54, -23, 7.5), (-45, -31, 8.5), (-35, -38, 9), (-24, -42, 10)):
        pen.cel(ellipse(x, y, radius), "hair")
    pen.cel(ellipse(-61, -19, 4.5), "trim")


@part("tail/peacock_train", motion="tail", root=RUMP)
def train(pen):
    for angle, length in ((-122, 84), (-80, 92), (-101, 104)):
        eyed_feather(pen, pointing(-8, 10, angle, length, 84))


@part("back/peacock_spray", motion="wings", root=(-6, -10))
def spray(pen):
    for angle, length in ((-124, 92), (-44, 118), (-104, 108), (-64, 122), (-84, 120)):
        eyed_feather(pen, pointing(-6, -4, angle, length, 104))


@part("back/peacock_wheel", motion="hover", root=(-6, -24))
def wheel(pen):
    pen.aura_glow(-10, -40, 165, "glow", 0.55)
    for angle in range(-110, 80, 22):
        feather(pen, pointing(-8, -22, angle + 11, 112, 80), light("glow", 0.6), WHITE)
    for angle in range(-110, 100, 22):
        eyed_feather(pen, pointing(-8, -22, angle, 132 - abs(angle + 10) // 6, 112))


@part("weapon/war_fan")
def fan(pen):
    pen.band(polygon([(2, 0)] + [polar(2, 0, 56 - i % 2 * 6, 38 + i * 10.4) for i in range(11)]), "cloth", 0.15)
    pen.line(polyline(arc(2, 0, 43, 41, 139, steps=10)), "belly", 5)
    pen.line(polyline(arc(2, 0, 26, 42, 138, steps=10)), "trim", 3)
    for i in range(1, 5):
        pen.line(polyline([(2, 0), polar(2, 0, 54, 38 + i * 20.8)]), deep("cloth"), 1.2)
    pen.cel(ellipse(2, 0, 5), "trim").fill(ellipse(2, 0, 1.5), INK)
