"""Vexis, the masked regent of the night sky, who waxes from a crescent to a full eclipse."""

from svg import INK, WHITE, ellipse, polar, rect, scaled, sparkle

from ..kit import deep, light, part
from .common_trails import SHOULDER_BLADES
from .hero_shapes import SHADOW, WING_SIDES, jewel, lit_eyes, orb, pointing, ring

CRESCENT = "M0,0 C-52,0 -66,-62 -30,-100 C-44,-58 -28,-26 0,-26 C28,-26 44,-58 30,-100 C66,-62 52,0 0,0Z"


def masked(pen):
    """Half of the mask is day and half is night."""
    pen.cel("M-24,-6 C-34,-36 -20,-59 3,-59 C24,-59 35,-42 30,-14Z", "hair")
    pen.cel("M-10,-40 L28,-40 C31,-20 25,-4 14,5 C0,0 -12,-12 -10,-40Z", "belly", 0.12)
    pen.fill("M14,-40 L27,-40 C30,-20 24,-5 14,4 Q18,-18 14,-40Z", "under")
    pen.fill("M-9,-31 L13,-23 Q10,-12 4,-12 L2,-3 L0,-13 Q-7,-17 -9,-31Z", SHADOW).fill(sparkle(21, -9, 3.4), "trim")
    lit_eyes(pen).band("M-22,-38 C-14,-62 26,-62 32,-32 Q22,-36 15,-44 Q6,-32 -8,-32 Q-10,-10 -6,10 C-22,-2 -24,-22 -22,-38Z", "hair")
    return pen.shine("M-16,-42 Q-8,-54 4,-54", 1.8)


def crowned(pen, size):
    pen.band("M-22,-44 L14,-42 L31,-45 L31,-38 L15,-33 L-23,-37Z", "trim")
    jewel(pen.band(pointing(13, -38, 0, size)(CRESCENT), "trim"), 14, -41, 7)


@part("head/new_moon", variants=["hurt"])
def new_moon(pen):
    crowned(masked(pen), 28)


@part("head/half_moon", variants=["hurt"])
def half_moon(pen):
    crowned(masked(pen), 44)


@part("head/full_moon", variants=["hurt"])
def full_moon(pen):
    crowned(masked(pen), 58)
    orb(pen, 13, -74, 9)


@part("head_back/night_tresses", motion="cloth", root=(-14, -36))
def tresses(pen):
    shape = (
        "M-8,-54 C-40,-58 -44,-34 -66,-34 Q-80,-34 -90,-44 C-90,-26 -78,-18 -66,-17 Q-74,-8 -88,-8 "
        "C-70,6 -50,-2 -42,-6 Q-42,4 -50,12 C-30,12 -14,0 -8,-10Z"
    )
    pen.band(shape, "hair").line("M-26,-40 Q-44,-18 -66,-17 M-26,-26 Q-32,-12 -42,-6", deep("hair"), 1.3)


@part("back/moonlets", motion="hover", root=SHOULDER_BLADES)
def moonlets(pen):
    for x, y, angle, size in ((-92, -46, -70, 30), (-70, -92, -40, 40)):
        place = pointing(x, y, angle, size)
        pen.aura_glow(*polar(x, y, size / 2, angle), size).aura(place(CRESCENT), WHITE, deep("glow"), 2)


@part("back/moon_arc", motion="hover", root=SHOULDER_BLADES)
def moon_arc(pen):
    moon = "M20,-158 C-60,-176 -122,-110 -96,-40 C-84,-8 -50,10 -16,4 C-90,-24 -88,-138 20,-158Z"
    pen.aura_glow(-56, -80, 104, "glow", 0.45).aura(moon, light("glow", 0.9), deep("glow"), 2.6)
    pen.aura(scaled(moon, 0.96, about=(-90, -90)), WHITE, opacity=0.7)
    for x, y, radius in ((-108, -128, 8), (-112, -20, 6), (52, -140, 7)):
        pen.aura(sparkle(x, y, radius), WHITE)


@part("back/eclipse", motion="hover", root=SHOULDER_BLADES)
def eclipse(pen):
    x, y = 2, -104
    pen.aura_glow(x, y, 116, "trim", 0.9)
    for i in range(20):
        ray = pointing(x, y, i * 18, 72 if i % 2 else 86)("M-9,-56 L0,-100 L9,-56Z")
        pen.aura(ray, light("trim", 0.8), deep("trim"), 1.4)
    ring(pen.aura(ellipse(x, y, 54), SHADOW), ellipse(x, y, 54), "trim", 5)


@part("back/blade_wings", motion="wings", root=SHOULDER_BLADES)
def blade_wings(pen):
    for side in WING_SIDES:
        pen.aura_glow(-84 * side, -36, 76, "glow", 0.5)
        for angle, length in ((-150, 70), (-126, 82), (-102, 92), (-78, 96)):
            at = pointing(*polar(-12, -52, 44, angle), angle, length, side=side)
            pen.solid(at("M0,0 L-6,-16 L-11,-66 L0,-100 L11,-66 L6,-16Z"), "glow")
            pen.fill(at("M0,-8 L0,-95 L8.5,-66 L4,-18Z"), WHITE, 0.9)
            pen.band(at("M0,4 L-13,-22 L0,-16 L13,-22Z"), "trim")


@part("weapon/crescent_blade")
def crescent_blade(pen):
    pen.solid(rect(-20, -3, 42, 6, 3), "under").cel(ellipse(-21, 0, 4.4), "trim").aura_glow(58, 8, 44, "glow", 0.5)
    pen.band("M20,-4 L36,-4 C44,14 74,12 90,-16 C98,28 44,42 30,6 L20,5Z", "metal")
    pen.shine("M42,17 Q72,32 88,-2", 2.4, 1, "glow")
    pen.band(ellipse(20, 0, 4, 10), "trim").fill(ellipse(20, 0, 1.6), INK)


@part("weapon/moon_sceptre")
def sceptre(pen):
    pen.solid(rect(-62, -2.8, 138, 5.6, 2.8), "metal").band("M-58,-5.5 L-78,0 L-58,5.5Z", "trim")
    pen.band(pointing(70, 0, 90, 50, 44)(CRESCENT), "trim").band(rect(60, -6, 8, 12, 3), "trim")
    orb(pen, 99, 0, 9).aura(sparkle(124, 0, 12), WHITE)
