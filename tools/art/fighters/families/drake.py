"""The red drake, horned and armoured."""

from svg import INK, WHITE, ellipse, polygon, taper, turned

from ..kit import BONE, deep, part
from .common_beasts import GULLET, eyes, is_hurt
from .common_trails import RUMP


@part("head/drake", variants=["hurt"])
def head(pen):
    pen.band("M8,-46 C8,-62 0,-74 -12,-84 C10,-80 22,-62 20,-42Z", BONE)
    pen.band("M-16,-36 L-46,-38 Q-36,-32 -34,-25 L-46,-13 Q-34,-14 -29,-10 L-32,3 L-10,-8Z", "belly").line("M-20,-26 L-34,-25 M-18,-16 L-29,-10", deep("belly"))
    gape = 30 if is_hurt(pen) else 13
    pen.solid("M-2,-20 L41,-16 L35,2 L-2,-6Z", GULLET).glow(22, -9, 15, "glow", 1).glow(24, -9, 7, WHITE, 1)
    pen.solid(turned("M21,-12 L25,-19 L28,-12 M32,-12 L37,-22 L39,-12", gape, (0, -16)), WHITE, 1.3)
    pen.band(turned("M-12,-18 L41,-13 L38,-4 L30,-1 L25,8 L17,1 L9,7 L4,2 C-6,2 -12,-4 -12,-18Z", gape, (0, -16)), "belly")
    pen.solid("M12,-16 L16,-7 L20,-15Z M34,-15 L39,-4 L42,-15Z", WHITE, 1.3).cel("M32,-33 L44,-51 L44,-30Z", BONE)
    pen.band("M-22,-12 C-28,-36 -16,-52 2,-52 L18,-47 L25,-37 L45,-34 C51,-28 51,-18 48,-10 L42,-14 L12,-14 L2,-18 C-2,-8 -14,-2 -22,-12Z", "skin", 0.3)
    pen.fill(ellipse(42, -26, 2.6, 1.6), INK).shine("M25,-32 Q31,-33 37,-31", 1.2, 0.6).line("M-16,-27 Q-12,-22 -8,-27 M-15,-18 Q-11,-13 -7,-18", deep("skin"), 1.3)
    pen.band("M-14,-38 C-30,-44 -46,-58 -48,-84 C-34,-66 -14,-60 -1,-48 C-2,-42 -8,-38 -14,-38Z", BONE)
    pen.line("M-20,-42 Q-14,-46 -12,-54 M-32,-52 Q-26,-55 -25,-62", INK, 1.2)
    eyes(pen, (9, -31, 8.5, 5.8), white="#ffe03a", slit=True)


@part("tail/drake", motion="tail", root=RUMP)
def tail(pen):
    spine = "M-4,12 C-50,30 -60,80 -108,40"
    pen.band(polygon([(-94, 38), (-126, 20), (-112, 56), (-106, 44)]), "belly")
    pen.band(taper(spine, [15, 13, 8, 2]), "skin").fill(taper(spine, [0, 4, 3, 0], -1.2), "belly", 0.9)
