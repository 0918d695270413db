"""The bear who raids hives, with his keg and the dipper he swings as a club."""

from svg import INK, WHITE, ellipse, rect, shifted, turned

from ..kit import STEEL, deep, part, shade
from .common_beasts import NOSE, WOOD, eyes, haft, is_hurt, studs, yelp
from .common_trails import SHOULDER_BLADES

HONEY = "#ffb81f"


@part("head/bear", variants=["hurt"])
def head(pen):
    pen.cel(ellipse(20, -51, 9, 10), shade("skin")).cel(ellipse(-19, -49, 12), "skin").fill(ellipse(-18, -48, 6), deep("belly"))
    pen.band("M-25,-34 C-20,-50 -10,-53 -4,-53 L-3,-60 L4,-54 L10,-59 L12,-53 C26,-49 31,-38 31,-26 C34,-6 22,7 2,6 L-12,8 L-12,3 L-27,3 L-24,-4 L-35,-8 L-28,-15 L-35,-22 L-27,-25Z", "skin", 0.3)
    pen.cel("M2,-12 C3,-24 14,-28 22,-28 C34,-28 42,-24 42,-16 C42,-2 30,6 18,6 C8,6 1,-2 2,-12Z", "belly", 0.2)
    pen.cel("M24,-26 C30,-30 42,-29 43,-24 C42,-18 36,-16 33,-16 C28,-17 24,-21 24,-26Z", NOSE).shine("M30,-26 Q35,-28 39,-25", 1)
    eyes(pen, (3, -31, 6.6, 5.4), (23, -35, 4, 4.4), iris="#c8641a")
    pen.fill("M-7,-43 L12,-36 L11,-32 L-8,-38Z M18,-38 L28,-45 L29,-41 L18,-35Z", deep("skin"))
    pen.line("M-17,-25 L-10,-14 M-21,-19 L-16,-11", "belly", 2)
    if is_hurt(pen):
        yelp(pen, 22, -4, 10, 8)
    else:
        pen.solid("M7,-13 Q20,-6 36,-10 Q31,1 20,0 Q10,-1 7,-13Z", WHITE, 1.7)
        pen.line("M13,-10 L16,-3 L19,-8 M27,-8 L29,-3 L32,-8", INK, 1.2).line("M33,-16 L33,-10")


@part("torso/bear_dungarees")
def dungarees(pen):
    pen.fill("M-12,-56 Q8,-40 26,-56 Q24,-38 8,-34 Q-8,-38 -12,-56Z", "belly")
    pen.band("M-22,-61 L-15,-64 L-5,-34 L-12,-32Z M24,-60 L29,-56 L29,-33 L23,-34Z", "pants")
    pen.band("M-13,-36 L30,-36 L35,-18 Q33,-2 24,5 C10,12 -10,12 -22,4 Q-28,-4 -29,-14 Q-14,-16 -13,-36Z", "pants", 0.3)
    pen.solid("M1,-25 L21,-25 L20,-11 L11,-6 L2,-11Z", shade("pants"), 1.4).fill("M11,-23 Q18,-12 11,-11 Q4,-12 11,-23Z", HONEY)
    studs(pen, [(-8, -32), (25, -32)], 2.4)


def bee(pen, x, y):
    pen.aura(ellipse(x - 3, y - 7, 3, 5) + ellipse(x + 3, y - 7, 3, 5), WHITE, INK, 1.4)
    pen.aura(ellipse(x, y, 7.5, 5.5), "#ffe03a", INK, 2).aura(f"M{x - 3},{y - 4} L{x - 3},{y + 4} M{x + 1},{y - 5} L{x + 1},{y + 5}", stroke=INK)


@part("back/honey_keg", motion="hover", root=SHOULDER_BLADES)
def keg(pen):
    def slung(shape):
        return shifted(turned(shape, -22), -52, -62)

    pen.cel(slung("M-22,-34 L22,-34 Q34,0 22,36 L-22,36 Q-34,0 -22,-34Z"), WOOD)
    pen.line(slung("M-12,-32 Q-18,0 -12,35 M2,-32 L2,35 M14,-32 Q20,0 14,35"), deep(WOOD), 1.4)
    for y in (-14, 16):
        pen.band(slung(f"M-28,{y} Q0,{y + 6} 28,{y} L28,{y + 7} Q0,{y + 13} -28,{y + 7}Z"), STEEL)
    pen.band(slung("M-25,-33 C-22,-45 22,-45 25,-33 C26,-22 18,-22 15,-26 C12,-12 4,-14 3,-25 Q-4,-21 -9,-25 C-8,0 -20,0 -19,-23 Q-26,-24 -25,-33Z"), HONEY)
    pen.shine(slung("M-14,-35 Q0,-40 14,-35"), 1.8)
    bee(pen, -102, -104)
    bee(pen, -52, -126)


@part("weapon/honey_dipper")
def dipper(pen):
    haft(pen, -24, 56)
    for x, reach in ((42, 12), (51, 18), (60, 20), (69, 18), (78, 12)):
        pen.band(rect(x, -reach, 9, 2 * reach, 4.4), "#e0a566", 0.3)
    pen.band("M84,-9 Q92,0 85,13 Q74,24 56,22 C46,23 42,26 37,24 C32,19 42,15 52,14 C60,10 54,4 62,2 C70,2 66,-6 73,-6Z", HONEY)
    pen.shine("M64,16 Q78,15 83,4", 1.6)
