"""Pellor, the lancer armoured as a beetle."""

from svg import INK, WHITE, ellipse, rect

from ..kit import deep, light, part, shade
from .common_trails import SHOULDER_BLADES
from .hero_shapes import WING_SIDES, jewel, pointing, visor


def helm(pen):
    visor(pen).band("M-10,-14 L6,-11 L15,-15 L29,-12 L24,0 L15,7 L-4,1Z", "metal").line("M9,-7 L10,1 M15,-9 L15,3 M21,-7 L20,0", INK, 1.4)
    pen.band("M-28,-4 C-36,-40 -20,-60 3,-60 C22,-60 34,-46 32,-29 L15,-24 L-6,-31 L-8,-14 L-4,3Z", "main", 0.3)
    pen.shine("M-21,-38 Q-16,-54 0,-55", 2.6).line("M30,-32 L15,-27 L-9,-34 L-11,-14 L-8,0", "trim", 2.6)
    pen.line("M-29,-26 L-12,-24 M-28,-15 L-13,-13", deep("main"), 1.4)


@part("head/beetle_horn", variants=["hurt"])
def horn(pen):
    helm(pen)
    pen.band("M6,-38 C22,-50 24,-64 18,-76 L6,-88 L22,-84 L26,-80 L36,-94 L35,-76 C42,-58 36,-42 22,-30Z", "trim")
    pen.shine("M31,-72 Q35,-58 28,-44", 1.4)


@part("head/beetle_pincers", variants=["hurt"])
def pincers(pen):
    pincer = (
        "M6,4 L-10,0 C-42,-24 -44,-72 -6,-100 C-14,-86 -18,-78 -18,-72 L-4,-70 L-20,-56 L-6,-46 L-18,-38 "
        "Q-12,-20 8,-14Z"
    )
    pen.band(pointing(-20, -46, -6, 56, side=-1)(pincer), shade("trim"))
    helm(pen)
    jewel(pen.band(pointing(-4, -42, -8, 62)(pincer), "trim"), 15, -38, 8)


def wing_case(pen, at):
    pen.cel(at("M0,0 C-34,-10 -38,-64 4,-100 C22,-70 18,-24 0,0Z"), "cape")
    pen.line(at("M3,-8 C15,-30 16,-66 4,-92"), "trim", 2.8)
    pen.shine(at("M-14,-20 Q-26,-46 -10,-72"), 2.4, 0.6).line(at("M-3,-14 Q-8,-50 0,-80"), deep("cape"), 1.3)


@part("back/wing_cases", motion="wings", root=SHOULDER_BLADES)
def wing_cases(pen):
    wing_case(pen, pointing(-16, -60, -134, 112))
    wing_case(pen, pointing(-14, -60, -92, 106))


@part("back/open_wing_cases", motion="wings", root=SHOULDER_BLADES)
def open_wing_cases(pen):
    for side in WING_SIDES:
        pen.aura_glow(-74 * side, -30, 66, "glow", 0.4)
        for angle, length in ((-128, 100), (-100, 124)):
            at = pointing(-10, -48, angle, length, side=side)
            pen.aura(at("M0,0 C-14,-36 -22,-96 0,-100 C20,-96 12,-36 0,0Z"), light("glow", 0.9), deep("glow"), 2.2, 0.9)
            pen.aura(at("M0,0 L0,-96 M0,-44 L-10,-72 M0,-56 L9,-80"), stroke=shade("glow"), width=1.3)
        wing_case(pen, pointing(-18, -58, -56, 106, side=side))


@part("weapon/tilting_lance")
def lance(pen):
    pen.solid(rect(-30, -3.4, 52, 6.8, 3), "under").cel(ellipse(-30, 0, 5), "trim")
    pen.band("M24,-11 L124,0 L24,11Z", "metal")
    pen.fill("M40,-8.5 L50,-7.5 L60,6.4 L50,7.5Z M66,-5.8 L75,-4.8 L83,4 L75,4.8Z M90,-3 L97,-2.4 L102,2 L96,2.5Z", "main")
    pen.band("M16,-19 Q24,-12 32,-10 L32,10 Q24,12 16,19Z", "trim").line("M36,-5 L104,-1", WHITE, 1.3, 0.8)
    pen.solid(ellipse(24, 0, 3.4, 4.6), "glow", 1.3)
