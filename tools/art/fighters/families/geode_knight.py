"""Skarn, the stone knight through whose armour crystals grow."""

from svg import INK, ellipse, polar, rect

from ..kit import deep, light, part, shade
from .common_arms import cuff
from .common_trails import SHOULDER_BLADES
from .hero_shapes import SHADOW, WING_SIDES, crystal, jewel, lit_eyes, pointing, shoulder_side


def helm(pen, crystals):
    for x, angle, length in crystals:
        crystal(pen, pointing(x, -44, angle, length, 30 + length * 0.5))
    pen.cel("M-22,-6 L-26,-38 L-12,-54 L18,-55 L32,-40 L30,-8 L16,7 L-6,3Z", "metal")
    pen.fill("M16,-53 L30,-39 L29,-9 L16,5Z", light("metal", 0.6), 0.6)
    pen.line("M-12,-53 L-8,-40 L-25,-36 M-8,-40 L-12,-8 L-21,-6", deep("metal"), 1.4)
    pen.solid("M-8,-30 L15,-24 L31,-30 L30,-16 L21,-12 L16,-3 L10,-12 L-6,-15Z", SHADOW)
    lit_eyes(pen).band("M-11,-38 L15,-32 L33,-39 L32,-30 L15,-24 L-10,-31Z", "trim")


@part("head/geode_helm", variants=["hurt"])
def geode_helm(pen):
    helm(pen, [(-12, -44, 32), (2, -10, 42)])


@part("head/geode_crest", variants=["hurt"])
def geode_crest(pen):
    helm(pen, [(-16, -76, 36), (18, 24, 34), (-10, -42, 46), (4, -8, 52)])
    jewel(pen, 15, -39, 8)


@part("head/geode_crown", variants=["hurt"])
def geode_crown(pen):
    helm(pen, [(-16, -84, 40), (22, 52, 34), (-12, -52, 50), (16, 24, 48), (-6, -26, 54), (5, -2, 62)])
    jewel(pen.band("M-20,-42 L-22,-60 L-8,-50 L0,-63 L8,-51 L16,-68 L23,-51 L33,-60 L32,-38 L15,-32Z", "trim"), 15, -44, 9)


@part("upper_arm/geode", variants=["far"])
def pauldron(pen):
    side = shoulder_side(pen)
    for x, angle, length in ((-8, -72, 28), (-3, -34, 36)):
        crystal(pen, pointing(x, -4, angle, length, 42, side))
    pen.cel("M-18,10 L-17,-7 L-5,-15 L12,-13 L19,-2 L16,12 L0,17Z", "metal").line("M-16,8 L0,14 L15,9", "trim", 2.8)


@part("forearm/geode")
def bracer(pen):
    for y, length in ((26, 22), (16, 30)):
        crystal(pen, pointing(-6, y, -56, length, 36))
    cuff(pen).line("M-4,16 L2,21 L-1,28", "glow", 1.8)


@part("back/geode_cluster", motion="hover", root=SHOULDER_BLADES)
def cluster(pen):
    pen.aura_glow(-56, -50, 70, "glow", 0.4)
    for angle, length in ((-122, 70), (-46, 96), (-96, 88), (-70, 104)):
        crystal(pen, pointing(-14, -36, angle, length, 74))


@part("back/geode_wings", motion="wings", root=SHOULDER_BLADES)
def wings(pen):
    for side in WING_SIDES:
        pen.aura_glow(-70 * side, -56, 84, "glow", 0.5)
        for angle, length in ((-140, 62), (-114, 76), (-88, 90), (-62, 98), (-40, 76)):
            crystal(pen, pointing(*polar(-14, -46, 26, angle), angle, length, 62, side), "glow" if length > 70 else shade("glow"))


@part("weapon/geode_blade")
def blade(pen):
    pen.solid(rect(-24, -3.5, 46, 7, 3), "under").cel(ellipse(-24, 0, 5), "trim").aura_glow(70, 0, 52, "glow", 0.5)
    for angle, length, width in ((52, 32, 36), (128, 32, 36), (90, 92, 78)):
        crystal(pen, pointing(24, 0, angle, length, width))
    pen.band("M15,-17 L25,-13 L28,0 L25,13 L15,17Z", "trim").fill(ellipse(21, 0, 2.4), INK)
