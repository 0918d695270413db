"""Faces and ornaments that the heroes' families are drawn with.

Every two-eyed hero's eyes are at NEAR_EYE and FAR_EYE, so that a rival's burning eyes fit over any of these heads.
"""

from svg import INK, WHITE, ellipse, polar, polygon, scaled, shifted, turned

from ..kit import deep, light, shade

NEAR_EYE = (4, -20)
FAR_EYE = (22, -20)
FACE = "M-14,-42 L27,-42 C30,-26 29,-15 25,-7 C21,0 16,4 11,3 C-2,1 -14,-8 -14,-22Z"
SHADOW = "#1c1648"
# A pair of wings is drawn far one first, mirrored and foreshortened.
WING_SIDES = (-0.72, 1)

MOUTHS = {"smile": "M7,-6 Q13,-2.5 19,-6.5", "smirk": "M6,-7 Q12,-3.5 18,-5", "stern": "M8,-5 Q13,-6.5 18,-5"}


def eyes(pen, iris, lashes=False):
    if pen.variant == "hurt":
        return pen.shut_eye(*NEAR_EYE, 6.4, 5).shut_eye(*FAR_EYE, 4.2, 4.6, far=True)
    pen.eye(*NEAR_EYE, 6.4, 5.8, iris).eye(*FAR_EYE, 4.2, 5.4, iris, far=True)
    return pen.fill("M-1,-26 L-8,-28 L-3,-21Z M25,-26 L31,-28 L27,-21Z", INK) if lashes else pen


def lit_eyes(pen):
    if pen.variant == "hurt":
        return pen.rune("M-1,-25 L9,-20 L-1,-16 M26,-24 L19,-20 L26,-16")
    slits = "M-4,-25.5 L10.5,-18.5 Q-1,-13 -4,-25.5Z M27.5,-25 L19,-18.5 Q26,-13.5 27.5,-25Z"
    return pen.line(slits, SHADOW, 4.6).line(slits, "glow", 4.4, 0.2).line(slits, "glow", 1.8).fill(slits, light("glow", 0.9))


def mouth(pen, mood, colour=INK):
    pen.line("M16.5,-15 L18,-11.5 L15.5,-11", deep("skin"), 1.4)
    if pen.variant == "hurt":
        return pen.solid("M7,-3 Q8,-9 13,-9 Q19,-9 18,-3 Q13,-1 7,-3Z", "#a01c44", 1.5)
    if mood == "grin":
        return pen.solid("M5,-8.5 Q13,-6 21,-8.5 Q18,-1 13,-1 Q7,-2 5,-8.5Z", WHITE, 1.5)
    return pen.line(MOUTHS[mood], colour, 1.9)


def bare_face(pen, mood, lips=INK):
    """Skin, nose and mouth; the eyes come after any mask."""
    pen.cel(FACE, "skin", 0.1).fill("M-13,-40 L27,-40 L28,-29 Q8,-26 -13,-29Z", shade("skin"), 0.6)
    return mouth(pen, mood, lips)


def visor(pen):
    """The dark inside of a closed helm."""
    return lit_eyes(pen.solid(FACE, SHADOW))


def jewel(pen, x, y, size, colour="glow"):
    half = size * 0.62
    pen.solid(polygon([(x, y - size), (x + half, y), (x, y + size), (x - half, y)]), colour, 1.6)
    pen.glow(x, y, size * 1.6, colour, 0.5)
    return pen.fill(polygon([(x, y - size * 0.7), (x + half * 0.6, y), (x - half * 0.3, y)]), WHITE)


def orb(pen, x, y, radius, colour="glow"):
    pen.aura_glow(x, y, radius * 2.8, colour).solid(ellipse(x, y, radius), colour, 1.8)
    return pen.fill(ellipse(x + radius * 0.15, y - radius * 0.15, radius * 0.55), WHITE, 0.9)


def studs(pen, places, radius=1.8, colour="trim"):
    for x, y in places:
        pen.fill(ellipse(x, y + 0.5, radius + 0.7), INK, 0.7).fill(ellipse(x, y, radius), colour)
    return pen


def pointing(x, y, degrees, length, width=None, side=1):
    """Places shapes that are drawn from (0, 0) up to (0, -100): rooted at (x, y), turned clockwise from straight up."""
    size = ((width or length) / 100, length / 100)
    return lambda shape: scaled(shifted(turned(scaled(shape, *size), degrees), x, y), side, 1)


def shoulder_side(pen):
    """Ornaments on the far shoulder are mirrored, to point away from the neck."""
    return -1 if pen.variant == "far" else 1


def mirrored(side):
    return lambda shape: scaled(shape, side, 1)


def feather(pen, place, colour, quill=None):
    pen.band(place("M0,0 C-15,-25 -19,-70 0,-100 C19,-70 15,-25 0,0Z"), colour)
    return pen.line(place("M0,-8 L0,-78"), quill or deep(colour), 1.3)


def crystal(pen, place, colour="glow"):
    outline = place("M0,6 L-10,0 L-17,-66 L0,-100 L17,-66 L10,0Z")
    pen.solid(outline, colour).fill(place("M0,6 L-10,0 L-17,-66 L0,-100 L-5,-62Z"), shade(colour))
    return pen.fill(place("M0,-100 L17,-66 L6,-20 L5,-64Z"), WHITE, 0.7).line(outline, INK, 1.8)


def flame(pen, place, colour="glow"):
    """An un-inked tongue of fire behind the fighter."""
    shape = (
        "M0,0 C-30,-2 -32,-34 -18,-56 L-12,-42 C-14,-66 -4,-84 10,-100 C6,-76 16,-66 18,-52 L24,-62 C34,-30 28,-2 0,0Z"
    )
    pen.aura(place(shape), colour, deep(colour), 2).aura(place(scaled(shape, 0.7, about=(0, -6))), light(colour, 0.9))
    return pen.aura(place(scaled(shape, 0.4, about=(0, -8))), WHITE)


def ring(pen, shape, colour, width=3.6):
    """A line of light behind the fighter."""
    return pen.aura(shape, stroke=deep(colour), width=width + 2.6).aura(shape, stroke=light(colour, 0.7), width=width)


def cog(x, y, radius, teeth, depth):
    step = 360 / teeth
    tooth = ((-0.3, radius - depth), (-0.18, radius), (0.18, radius), (0.3, radius - depth))
    return polygon(polar(x, y, reach, (i + along) * step) for i in range(teeth) for along, reach in tooth)


def scalloped(x, y, rx, ry, lobes, puff=1.22):
    """A cloud-edged oval, for fur and ruffs."""
    step = 360 / lobes

    def at(turn, reach=1):
        return "%.2f,%.2f" % polar(x, y, rx * reach, turn * step, ry * reach)

    return f"M{at(0)} " + " ".join(f"Q{at(i + 0.5, puff)} {at(i + 1)}" for i in range(lobes)) + "Z"
