"""Morvat, the hooded duelist in the raven's mask."""

from svg import INK, ellipse, rect

from ..kit import STEEL, deep, light, part
from .common_trails import NAPE
from .hero_shapes import SHADOW, feather, lit_eyes, orb, pointing, shoulder_side


@part("head/raven_mask", variants=["hurt"])
def head(pen):
    hood = (
        "M-26,-2 C-32,-16 -30,-30 -28,-38 C-36,-42 -48,-42 -60,-34 C-50,-62 -20,-68 4,-64 C20,-60 30,-50 38,-34 "
        "C32,-24 32,-8 24,2 C10,8 -12,6 -26,-2Z"
    )
    pen.band(hood, "main", 0.32).shine("M-36,-52 Q-16,-63 4,-59", 1.6, 0.4)
    pen.solid("M-12,-14 C-12,-34 2,-47 16,-47 L34,-34 C30,-22 30,-8 20,2 C6,2 -8,-2 -12,-14Z", SHADOW)
    pen.cel("M-7,-30 C4,-40 20,-40 29,-32 C31,-20 26,-8 18,-3 C4,-3 -8,-12 -7,-30Z", "belly", 0.15)
    pen.fill("M-6,-30 L13,-22 Q10,-12 2,-13 Q-5,-16 -6,-30Z M17,-22 L29,-29 Q29,-14 21,-14Z", INK)
    lit_eyes(pen).band("M8,-9 L16,-19 C32,-17 48,-6 52,12 C40,2 22,4 8,-9Z", "trim").line("M14,-9 Q34,-6 48,7", deep("trim"), 1.4)
    pen.line("M-14,-12 C-14,-35 1,-49 16,-49 L35,-36", "trim", 2.4)


@part("back/raven_cloak", motion="cloth", root=NAPE)
def cloak(pen):
    for colour, reach in (("cape", 1), ("main", 0.62)):
        for angle, length in ((-172, 104), (-154, 116), (-137, 122), (-120, 120), (-103, 108)):
            feather(pen, pointing(-10, -58, angle, length * reach, 96), colour)


@part("upper_arm/quills", variants=["far"])
def quills(pen):
    side = shoulder_side(pen)
    for angle in (-168, -132, -98, -64):
        feather(pen, pointing(7, -6, angle, 36, 60, side), "cape")
    pen.cel(ellipse(5 * side, -5, 6), "trim")


@part("weapon/moon_scythe")
def scythe(pen):
    pen.solid(rect(-60, -3, 164, 6, 3), light("under", 0.5)).band("M-58,-5 L-74,0 L-58,5Z", "trim")
    pen.band("M88,-6 L104,-14 C122,18 110,56 72,76 C90,52 96,26 88,-6Z", STEEL)
    pen.shine("M93,8 Q99,44 78,69", 2.4, 1, "glow")
    pen.band("M88,-4 L100,-26 L104,-4Z", "trim").cel(ellipse(97, 0, 9), "trim")
    orb(pen, 97, 0, 4.6)
