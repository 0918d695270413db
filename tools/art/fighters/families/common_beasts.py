"""Faces, limbs and drawing habits that the beast-folk, the undead and the constructs share."""

from svg import INK, WHITE, ellipse, polar, polygon, rect, taper

from ..kit import BONE, LEATHER, deep, light, part, shade

GULLET = "#7c1840"
TONGUE = "#ff6f8e"
NOSE = "#3a2e58"
WOOD = "#b87a44"


def is_hurt(pen):
    return pen.variant == "hurt"


def eyes(pen, near, far=None, **style):
    """Each eye is (x, y, width, height); a hurt face screws them shut."""
    for place, is_far in ((near, False), (far, True)):
        if place and is_hurt(pen):
            pen.shut_eye(*place, far=is_far)
        elif place:
            pen.eye(*place, far=is_far, **style)


def lit_eyes(pen, near, far):
    """Eyes of light for a dark socket; pain narrows them to a crack."""
    for (x, y, width, height), is_far in ((near, False), (far, True)):
        pen.lit_eye(x, y, width, height * (0.3 if is_hurt(pen) else 1), far=is_far)


def yelp(pen, x, y, width, height):
    """A mouth wide open."""
    pen.solid(ellipse(x, y, width, height), GULLET, 1.8)
    return pen.fill(ellipse(x, y + height * 0.45, width * 0.62, height * 0.42), TONGUE)


def studs(pen, places, radius=1.8, colour="trim"):
    for x, y in places:
        pen.fill(ellipse(x, y, radius + 0.9), INK).fill(ellipse(x, y, radius), light(colour))
    return pen


def haft(pen, start, end, colour=WOOD):
    """A weapon's pole, bound where the hand holds it."""
    pen.solid(rect(start, -3.3, end - start, 6.6, 3), colour)
    pen.line(f"M{start + 4},1.4 L{end - 4},1.4", shade(colour), 1.6)
    return pen.solid(rect(-19, -4.2, 40, 8.4, 2), shade(LEATHER), 1.6)


def puff(x, y, rx, ry, lobes=9):
    """A cloud-edged oval, for wool, leaves and smoke."""
    step = 360 / lobes

    def at(lobe, reach):
        return "%.1f,%.1f" % polar(x, y, rx * reach, lobe * step, ry * reach)

    bulge = 1 + 2.4 / lobes
    return f"M{at(0, 1)} " + " ".join(f"C{at(i + 0.1, bulge)} {at(i + 0.9, bulge)} {at(i + 1, 1)}" for i in range(lobes)) + "Z"


def flame(pen, x, y, size, colour="glow"):
    """A tongue of fire standing on (x, y)."""

    def tongue(s):
        return (
            f"M{x},{y} C{x - s * 0.6},{y} {x - s * 0.5},{y - s * 0.55} {x - s * 0.2},{y - s * 0.7} "
            f"Q{x - s * 0.1},{y - s} {x - s * 0.3},{y - s * 1.3} C{x + s * 0.5},{y - s * 0.9} {x + s * 0.65},{y} {x},{y}Z"
        )

    pen.aura_glow(x, y - size * 0.5, size * 1.7, colour, 0.6)
    return pen.solid(tongue(size), colour, 1.4).fill(tongue(size * 0.55), WHITE, 0.9)


def crystal(pen, x, y, length, width, degrees, colour="glow"):
    """A faceted shard that grows from (x, y), turned clockwise from straight up."""
    neck, tip = polar(x, y, length * 0.68, degrees), polar(x, y, length, degrees)
    left, right = ([polar(x, y, width * 0.5, degrees + side), polar(*neck, width, degrees + side)] for side in (-90, 90))
    outline = polygon([*left, tip, *right[::-1]])
    pen.solid(outline, colour).fill(polygon([(x, y), *left, tip]), shade(colour))
    return pen.fill(polygon([neck, right[1], tip]), WHITE, 0.8).line(outline, INK, 2.1)


def feather(pen, curve, width, colour):
    return pen.band(taper(curve, [width * 0.4, width, width * 1.7, 0], steps=12), colour, 0.3)


@part("torso/barrel_chest")
def barrel_chest(pen):
    pen.cel("M-22,4 C-33,-10 -33,-30 -31,-46 C-30,-58 -16,-65 2,-65 C18,-65 31,-58 33,-44 C39,-28 38,-8 24,5 C10,12 -10,12 -22,4Z", "main")


@part("upper_arm/shaggy")
def shaggy_arm(pen):
    pen.band("M-12,-4 C-10,-16 11,-15 13,-2 C16,10 14,20 9,32 C6,40 -5,40 -8,35 L-17,39 L-13,28 L-20,27 L-14,17 L-20,12 L-14,6Z", "sleeve", 0.35)
    pen.line("M-4,3 Q-4,8 -6,11 M2,5 Q2,10 0,14", deep("sleeve"), 1.3)


@part("upper_arm/rolled_sleeve")
def rolled_sleeve(pen):
    pen.cel("M-14,-2 C-14,-18 14,-18 15,-2 L17,16 Q0,22 -16,16Z", "main")
    pen.band("M-17,13 Q0,18 18,13 L17,22 Q0,28 -16,22Z", light("main", 0.6))


@part("forearm/bandaged")
def bandaged(pen):
    pen.cel("M-12,10 Q0,14 12,10 L10,32 L-10,32Z", "brace").line("M-11,15 L11,20 M-10,27 L11,20 M-11,22 L10,29", deep("brace"), 1.2)


@part("forearm/bell_sleeve")
def bell_sleeve(pen):
    pen.band("M-10,-2 C-9,-12 9,-12 10,-2 L15,29 Q-4,31 -26,41 Q-16,20 -10,-2Z", "main", 0.35)
    pen.band("M14,23 L16,30 Q-4,32 -26,42 L-23,34 Q-4,25 14,23Z", "trim")


@part("hips/knotted_sash")
def knotted_sash(pen):
    pen.band("M-14,2 Q-30,10 -42,30 L-32,29 L-29,38 Q-22,18 -10,6Z", shade("cloth"))
    pen.band("M-21,-8 Q2,-2 22,-8 L23,5 Q2,12 -22,5Z", "cloth").line("M-8,0 Q6,4 19,-2", deep("cloth"), 1.3)
    pen.cel(ellipse(-15, 2, 6), "cloth")


@part("hips/long_gown")
def long_gown(pen):
    pen.band("M-19,-2 L20,-2 Q34,20 38,46 L24,41 L14,58 L0,47 L-16,60 L-24,45 L-46,50 Q-32,24 -19,-2Z", "main", 0.3)
    pen.line("M34,40 L23,35 L13,51 L0,41 L-14,53 L-21,39 L-39,44", "trim", 2.6)
    pen.line("M-9,10 Q-14,24 -19,34 M13,10 Q19,20 21,30", deep("main"), 1.4)


@part("foot/cloven")
def cloven(pen):
    pen.cel("M-9,-4 C-6,-9 8,-9 10,-3 L19,11 L-11,13Z", "skin")
    pen.band("M-12,8 Q4,11 18,4 Q29,9 33,20 L21,18 L24,25 L-9,22 Q-14,16 -12,8Z", "boot").line("M10,12 L21,18", INK, 1.8).shine("M19,8 Q26,11 29,17", 0.9)


@part("foot/bird")
def bird_foot(pen):
    pen.solid("M-14,14 Q-24,16 -24,26 L-12,21Z M27,2 Q40,2 43,13 L28,10Z M27,14 Q39,14 41,25 L26,22Z", BONE, 1.6)
    pen.band("M-7,-6 L7,-6 L9,4 L28,1 Q32,6 28,10 L16,11 L28,14 Q31,19 27,22 L2,18 L-12,22 Q-17,19 -14,13 L-7,8Z", "boot")
    pen.line("M-6,1 L7,1 M20,3 L21,10 M20,13 L19,20", deep("boot"), 1.2)
