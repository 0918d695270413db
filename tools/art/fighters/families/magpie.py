"""The magpie cutpurse, hooded and quick with a pair of sickles."""

from svg import INK, ellipse, rect, turned

from ..kit import STEEL, deep, part, shade
from .common_beasts import GULLET, eyes, feather, is_hurt
from .common_trails import RUMP


@part("head/magpie", variants=["hurt"])
def head(pen):
    pen.band("M-26,0 C-34,-20 -30,-36 -28,-42 Q-40,-48 -50,-66 Q-24,-58 -6,-62 C14,-62 30,-50 40,-34 L26,-30 L22,2 Q0,10 -26,0Z", "main", 0.3)
    pen.solid("M-11,-10 C-16,-34 4,-44 30,-36 L24,-4 Q6,6 -11,-10Z", "skin")
    pen.solid("M12,-20 L38,-20 L28,-8Z", GULLET)
    pen.band(turned("M10,-19 L54,-13 Q36,-4 14,-6Z", 26 if is_hurt(pen) else 0, (10, -16)), shade("beak"))
    pen.band("M8,-16 L21,-32 C40,-33 58,-24 63,-8 Q40,-18 8,-16Z", "beak").shine("M28,-28 Q44,-27 54,-18", 1.3).line("M25,-24 L30,-23")
    pen.fill("M-11,-14 Q0,-20 9,-15 L16,-3 Q0,3 -11,-14Z", "belly")
    eyes(pen, (3, -25, 7.6, 6), iris="#ea2f4c")
    pen.line("M-12,-6 C-22,-36 4,-48 37,-36", INK, 6.4).line("M-12,-6 C-22,-36 4,-48 37,-36", "trim", 3)
    pen.shine("M-8,-56 Q10,-57 24,-46", 1.5, 0.5).line("M-28,-42 Q-22,-42 -18,-46", deep("main"))


@part("forearm/magpie_wing")
def wing(pen):
    for curve, colour in (("M-4,24 Q-22,26 -34,36", "skin"), ("M-4,14 Q-26,12 -44,18", "glow"), ("M-4,4 Q-26,-2 -50,-2", "belly")):
        feather(pen, curve, 6, colour)


@part("torso/knife_belt")
def knife_belt(pen):
    pen.band("M-26,-56 L-17,-62 L24,-14 L18,-3Z", "belt")
    for x, y in ((-8, -43), (2, -32), (11, -21)):
        pen.solid(turned(f"M{x},{y - 10} L{x + 4},{y} L{x},{y + 13} L{x - 4},{y}Z", 40, (x, y)), STEEL, 1.4)


@part("tail/magpie_fan", motion="tail", root=RUMP)
def fan(pen):
    for curve in ("M-10,14 Q-60,30 -104,40", "M-10,10 Q-60,-4 -106,-24", "M-10,12 Q-70,14 -130,4"):
        feather(pen, curve, 10, "skin").shine(curve, 3, 0.9, "glow")


@part("weapon/sickle")
def sickle(pen):
    pen.line(ellipse(-26, 0, 5), INK, 6).line(ellipse(-26, 0, 5), "trim", 2.6).solid(rect(-21, -3.4, 50, 6.8, 3), "cloth")
    pen.band("M26,-4 C34,-24 70,-22 72,6 Q72,24 56,36 C66,12 56,-8 42,-6 Q34,-4 30,5Z", STEEL).shine("M44,-13 Q68,-12 66,14", 1.2)
    pen.cel(ellipse(26, 0, 3.6, 7), "trim")
