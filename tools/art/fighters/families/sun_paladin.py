"""Oslan, the paladin whose helm is a blazing sun."""

from svg import INK, WHITE, ellipse, polar, rect, scaled, star

from ..kit import deep, light, part
from .hero_shapes import lit_eyes, orb, pointing, studs


@part("head/sun_paladin", variants=["hurt"])
def head(pen):
    for colour, first, length in (("cloth", -117, 56), ("trim", -130, 50)):
        for angle in range(first, 118, 26):
            pen.band(pointing(2, -30, angle, length)("M-20,-40 C-24,-70 -4,-76 -3,-104 C14,-86 22,-66 20,-40Z"), colour)
    pen.cel("M-22,-8 L-24,-38 C-22,-62 28,-64 31,-38 L30,-6 L15,6 L-6,3Z", "metal").shine("M-16,-42 Q-12,-52 -2,-53", 2)
    pen.solid("M-8,-29 L15,-25 L30,-29 L30,-15 L19,-13 L18,2 L11,2 L10,-13 L-6,-14Z", "#2a1440")
    pen.band("M-23,-38 L15,-33 L31,-38 L31,-30 L15,-25 L-23,-30Z", "trim")
    lit_eyes(pen).line("M-3,-8 L-3,-3 M2,-7 L2,-2 M24,-8 L24,-4", deep("metal"), 1.6)
    orb(pen.band(star(15, -42, 12, 7, 8), "trim"), 15, -42, 4.5)


@part("forearm/sun_shield")
def shield(pen):
    pen.cel(ellipse(-2, 14, 25, 31), "trim").cel(ellipse(-2, 14, 19.5, 25), "main")
    pen.band(scaled(star(-2, 14, 18, 9, 8), 1, 1.27, (-2, 14)), "trim")
    pen.solid(ellipse(-2, 14, 6, 7.5), "glow", 1.5).fill(ellipse(-1, 12, 3, 3.6), WHITE)
    studs(pen, [polar(-2, 14, 22.3, angle, 28) for angle in range(22, 360, 45)], 1.1, light("trim", 0.9))


@part("weapon/sun_mace")
def mace(pen):
    pen.solid(rect(-22, -3.2, 66, 6.4, 3), "cloth").cel(ellipse(-23, 0, 4.5), "trim")
    pen.line("M24,-3 L27,3 M30,-3 L33,3", INK, 1.2)
    pen.band(star(58, 0, 26, 14, 8), "trim").cel(ellipse(58, 0, 14), "metal")
    orb(pen, 58, 0, 8)
