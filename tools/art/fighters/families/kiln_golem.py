"""A brick kiln that was never let go out."""

from svg import INK, WHITE, ellipse, rect, shifted, turned

from ..kit import deep, light, part, shade
from .common_beasts import flame, is_hurt, lit_eyes, puff, studs
from .common_trails import SHOULDER_BLADES

EMBER = "#ffe45c"


def bricks(pen, left, top, right, bottom):
    """Courses of mortar inside a box."""
    joints = ""
    for course, y in enumerate(range(top, bottom, 9)):
        joints += f"M{left},{y} L{right},{y} "
        joints += "".join(f"M{x},{y} L{x},{y + 9} " for x in range(left + 4 + course % 2 * 6, right - 1, 12))
    return pen.line(joints.strip(), deep("stone"), 1.2)


def fire(pen, shape, x, y, radius):
    """An opening with the blaze behind it."""
    return pen.solid(shape, "glow").glow(x, y, radius * 1.5, EMBER, 1).glow(x, y, radius * 0.8, WHITE, 1)


@part("head/kiln", variants=["hurt"])
def head(pen):
    flame(pen, 2, -46, 18 if is_hurt(pen) else 32)
    pen.cel("M-22,2 L-22,-42 L29,-42 L29,2 Q4,9 -22,2Z", "stone")
    bricks(pen, -21, -34, -7, 0)
    pen.band("M-27,-36 L-27,-56 L-16,-56 L-16,-48 L-5,-48 L-5,-56 L9,-56 L9,-48 L22,-48 L22,-56 L34,-56 L34,-36 L13,-29Z", "metal", 0.3)
    pen.solid("M-8,-32 L13,-28 L29,-33 L28,-18 L-6,-18Z", INK)
    lit_eyes(pen, (2, -24, 6.4, 4.6), (22, -24, 4.6, 4.6))
    fire(pen, rect(-5, -13, 33, 20 if is_hurt(pen) else 14, 3), 12, -5, 10).line("M3,-13 L3,1 M11,-13 L11,1 M19,-13 L19,1", INK, 3)
    studs(pen, [(-21, -42), (13, -37), (28, -42)], 1.6)


@part("torso/kiln")
def torso(pen):
    pen.cel("M-22,6 L-33,-20 L-33,-54 L-22,-66 L26,-66 L36,-54 L36,-20 L25,6Z", "stone")
    bricks(pen, -31, -54, 35, -20)
    pen.band("M-14,0 L-14,-24 C-14,-54 30,-54 30,-24 L28,0Z", "metal", 0.3)
    fire(pen, "M-8,-5 L-8,-24 C-8,-45 24,-45 24,-24 L23,-5Z", 8, -17, 14).line("M0,-37 L0,-5 M8,-39 L8,-5 M16,-37 L16,-5", INK, 2.6)


@part("hips/kiln")
def hips(pen):
    pen.cel("M-20,4 L22,4 L18,22 L8,30 L-4,30 L-17,22Z", shade("metal")).band(rect(-25, -2, 52, 11, 2), "metal")
    studs(pen, [(x, 3.5) for x in range(-18, 26, 10)], 1.5)


@part("upper_arm/kiln")
def upper_arm(pen):
    pen.cel(rect(-8, 8, 16, 30, 6), "metal").line("M-7,23 L7,23 M-7,28 L7,28", "glow", 1.8).cel(rect(-16, -12, 32, 29, 3), "stone")
    bricks(pen, -15, -2, 15, 12)
    pen.band("M-19,-5 L-19,-21 L-11,-21 L-11,-15 L-4,-15 L-4,-21 L4,-21 L4,-15 L11,-15 L11,-21 L19,-21 L19,-5Z", "metal", 0.3)


@part("forearm/kiln")
def forearm(pen):
    pen.cel("M-12,0 L0,-5 L12,0 L16,28 L-16,28Z", "stone")
    bricks(pen, -12, 5, 13, 20).band(rect(-17, 23, 34, 9, 2), "metal")
    studs(pen, [(-10, 27.5), (0, 27.5), (10, 27.5)], 1.4)


@part("hand/red_hot")
def red_hot(pen):
    pen.aura_glow(0, 22, 32, "glow", 0.7).cel(rect(-15, 0, 30, 26, 5), "metal")
    for x in (-16, -8, 0, 8):
        pen.solid(rect(x, 17, 8, 14, 3), "glow", 1.6).fill(rect(x + 2, 23, 4, 6, 2), EMBER)
    pen.cel(rect(11, 4, 10, 14, 4), "metal")


@part("shin/kiln")
def shin(pen):
    pen.cel("M-12,0 L12,0 L16,37 L-16,37Z", "stone")
    bricks(pen, -13, 10, 14, 34).cel(ellipse(2, 0, 11, 12), "metal").fill(ellipse(3, 0, 3.4, 4), "glow")


@part("back/chimneys", motion="hover", root=SHOULDER_BLADES)
def chimneys(pen):
    for x, y, radius in ((-98, -146, 8), (-76, -142, 13), (-104, -112, 9)):
        pen.aura(puff(x, y, radius * 1.2, radius, 7), light("metal", 0.9), shade("metal"), 2, 0.85)
    for x, height, degrees in ((-34, 58, -40), (-24, 72, -18)):

        def leaning(shape):
            return shifted(turned(shape, degrees), x, -56)

        pen.cel(leaning(rect(-9, -height, 18, height)), "stone").line(leaning(f"M-9,{20 - height} L9,{20 - height} M-9,{30 - height} L9,{30 - height}"), deep("stone"), 1.3)
        pen.band(leaning(rect(-12, -height, 24, 10, 2)), "metal").solid(leaning(ellipse(0, -height, 10, 3.4)), "glow", 1.6)
