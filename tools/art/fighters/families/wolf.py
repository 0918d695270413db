"""The wolf who broke his chain."""

from svg import INK, WHITE, ellipse, turned

from ..kit import STEEL, deep, light, part, shade
from .common_beasts import GULLET, NOSE, eyes, is_hurt, studs


@part("head/wolf", variants=["hurt"])
def head(pen):
    pen.cel("M6,-46 L17,-76 L27,-38Z", shade("skin"))
    pen.band("M-18,-42 C-8,-54 16,-55 25,-40 L28,-28 L20,-4 L2,4 L-10,0 L-25,3 L-21,-6 L-37,-9 L-26,-18 L-37,-28 L-23,-31Z", "skin")
    pen.cel("M-22,-36 L-22,-80 L4,-48Z", "skin").fill("M-17,-44 L-18,-67 L-4,-49Z", NOSE)
    gape = 26 if is_hurt(pen) else 9
    pen.solid("M0,-16 L44,-14 L36,2 L0,-4Z", GULLET)
    pen.solid(turned("M20,-8 L23,-14 L26,-8 L30,-14 L33,-8 L38,-17 L40,-8Z", gape, (2, -12)), WHITE, 1.2)
    pen.band(turned("M-4,-14 L43,-9 Q40,0 24,1 L14,7 L12,2 L-4,4Z", gape, (2, -12)), "belly")
    pen.solid("M9,-15 L13,-7 L17,-13 L21,-7 L25,-13 L32,-13 L36,-3 L40,-14Z", WHITE, 1.2)
    pen.band("M-20,-13 L-8,-21 C6,-17 14,-24 22,-29 L50,-27 C52,-18 46,-13 40,-13 Q20,-11 5,-16 Q0,-6 4,3 L-13,1 L-9,-6Z", "belly")
    pen.cel("M42,-29 C47,-33 56,-30 55,-25 C54,-19 45,-19 42,-29Z", NOSE).line("M24,-27 L27,-22 M30,-27 L32,-23", deep("belly"), 1.3)
    pen.line("M-1,-45 L9,-22", "#ff8f9a", 2.2).shine("M2,-48 Q10,-51 18,-45", 1.5, 0.5)
    eyes(pen, (5, -32, 7.6, 5.6), (22, -35, 3.6, 4.2), white="glow", slit=True)


@part("head_back/wolf_mane", motion="cloth", root=(-10, -30))
def mane(pen):
    pen.band("M0,-52 Q-28,-66 -54,-58 L-42,-49 Q-60,-46 -74,-32 L-55,-32 Q-70,-20 -74,-2 L-58,-10 L-60,12 L-40,2 L0,10Z", "hair", 0.3)
    pen.shine("M-28,-42 Q-44,-44 -56,-37", 1.6, 0.8, shade("hair")).shine("M-36,-22 Q-50,-22 -60,-14", 1.6, 0.8, shade("hair"))


def chain(pen, links):
    for x, y, degrees in links:
        link = turned(ellipse(x, y, 7, 4), degrees, (x, y))
        pen.line(link, INK, 6.4).line(link, light("metal"), 2.8)


@part("torso/iron_collar")
def collar(pen):
    pen.band("M-26,-58 L-14,-68 L24,-66 L30,-54 L24,-53 L22,-38 L15,-44 L8,-28 L1,-43 L-9,-36 L-11,-49Z", "belly")
    pen.band("M-20,-66 Q4,-56 26,-66 L27,-56 Q4,-46 -22,-56Z", "metal")
    chain(pen, [(8, -46, 90), (7, -35, 100), (3, -25, 120), (-5, -18, 150), (-15, -16, 0)])
    studs(pen, [(-13, -58), (-2, -55), (18, -57)], 1.6, STEEL)


@part("forearm/shackle")
def shackle(pen):
    chain(pen, [(-19, 22, 0), (-29, 18, 40), (-35, 9, 70)])
    pen.cel("M-14,15 Q0,19 14,15 L13,31 Q0,35 -13,31Z", "metal")
    studs(pen, [(-7, 25), (6, 25)], 1.8, STEEL)


@part("hips/torn_kilt")
def torn_kilt(pen):
    pen.band("M-20,-2 L21,-2 L31,28 L21,23 L16,38 L7,27 L-3,40 L-10,27 L-22,35 L-22,24 L-33,25Z", "cloth")
    pen.line("M-23,13 Q2,20 25,12 M-9,6 L-13,26 M12,6 L15,28", deep("cloth"), 3, 0.55)
