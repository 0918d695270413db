"""Pellam, the old stargazer."""

from svg import INK, ellipse, rect, sparkle, star, turned

from ..kit import deep, light, part
from .hero_shapes import bare_face, eyes, orb, ring


@part("head/stargazer", variants=["hurt"])
def head(pen):
    pen.band("M-18,-38 C-30,-26 -26,-12 -36,-2 L-22,-3 L-22,5 L-2,-8Z", "hair")
    eyes(bare_face(pen, "stern"), "#5a6cf0")
    pen.band("M-13,-24 Q-8,-8 6,-10 L28,-14 C32,4 24,20 6,36 Q8,28 6,24 L0,28 C-2,14 -18,2 -13,-24Z", "hair")
    pen.line("M2,4 Q6,12 7,20 M20,4 Q18,14 13,22", deep("hair"), 1.2)
    pen.solid(ellipse(15, -3, 4, 4 if pen.variant else 1.6), "#7a2040", 1.2)
    pen.band("M16,-13 C6,-14 2,-4 -6,-5 C2,3 12,-2 16,-7 C20,-2 28,0 35,-7 C28,-6 24,-14 16,-13Z", light("hair", 0.6))
    pen.cel(ellipse(17, -14, 4.4, 3.8), "skin")
    pen.band("M-22,-42 C-16,-60 -14,-72 -18,-82 Q-30,-84 -44,-72 C-40,-100 -10,-108 2,-92 C12,-78 20,-60 26,-42Z", "main")
    pen.band("M-19,-53 Q2,-48 22,-54 L26,-42 L-22,-40Z", "trim").fill(sparkle(0, -70, 8) + sparkle(-12, -91, 4), "trim")
    pen.band("M-48,-30 C-30,-48 30,-52 50,-36 C34,-28 16,-34 0,-33 C-18,-32 -30,-24 -48,-30Z", "main")
    pen.band("M-6,-33 L11,-27 L10,-23 L-9,-26Z M18,-27 L31,-32 L32,-27 L19,-23Z", "hair")
    pen.solid(star(-45, -66, 9, 4.2, 5), "trim", 1.6)


@part("weapon/orrery_staff")
def staff(pen):
    pen.solid(rect(-64, -3, 136, 6, 3), "brace").cel(ellipse(-64, 0, 4.5), "trim")
    pen.band("M60,-4 L74,-9 L74,9 L60,4Z", "trim")
    pen.band("M112,-5 L128,0 L112,5Z", "trim").solid(ellipse(93, 0, 21), "under").glow(93, 0, 24, "glow", 1)
    orb(pen, 93, 0, 8)
    for hoop in (ellipse(93, 0, 21), turned(ellipse(93, 0, 9, 28), 24, (93, 0))):
        pen.line(hoop, INK, 6.4).line(hoop, "trim", 3.2)


@part("back/orbits", motion="hover", root=(0, -30))
def orbits(pen):
    ring(pen, turned(ellipse(-12, -34, 92, 34), 24, (-12, -34)), "glow", 2)
    pen.cel(ellipse(-92, -76, 13), "cloth").line("M-111,-70 Q-90,-66 -74,-84", "trim", 3.4)
    orb(orb(pen, -84, -38, 5.5), 66, 12, 7, "trim")
