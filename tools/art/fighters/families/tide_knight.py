"""Trivok, the finned knight of the cloud sea."""

from svg import INK, WHITE, ellipse, rect, scaled

from ..kit import deep, light, part
from .common_arms import outward
from .common_body import TORSO
from .common_trails import NAPE
from .hero_shapes import bare_face, eyes, jewel, orb


@part("head/tide_knight", variants=["hurt"])
def head(pen):
    pen.band("M22,-50 L24,-84 Q12,-76 2,-92 Q-8,-76 -26,-84 Q-26,-68 -46,-64 Q-36,-54 -44,-40 L-18,-34Z", "cloth")
    pen.line("M16,-54 L23,-80 M4,-56 L2,-87 M-8,-54 L-24,-80 M-16,-48 L-42,-62", deep("cloth"), 1.5)
    eyes(bare_face(pen, "stern"), "#0fa8a0")
    shell = (
        "M-24,-12 C-32,-42 -18,-60 3,-60 C22,-60 32,-46 31,-28 L21,-29 L15,-18 L9,-29 L-5,-30 L-5,-16 L2,3 "
        "C-10,2 -20,-2 -24,-12Z"
    )
    pen.band(shell, "main", 0.3).shine("M-16,-46 Q-10,-56 2,-56", 2)
    pen.line("M29,-31 L20,-32 L15,-23 L10,-32 L-8,-33 L-8,-16 L-2,0", "trim", 2.6)
    pen.band("M-13,-30 L-42,-42 Q-36,-31 -48,-24 Q-36,-19 -39,-6 L-13,-18Z", "cloth")
    pen.line("M-16,-25 L-44,-24", deep("cloth"), 1.4)
    pen.cel(ellipse(-15, -24, 6), "trim")
    jewel(pen, 15, -43, 8)


@part("torso/fish_scales")
def scales(pen):
    pen.cel(TORSO, "main")
    for y, left, count in ((-36, -24, 5), (-26, -19, 4), (-16, -14, 3), (-7, -14, 3)):
        for x in range(left, left + count * 11, 11):
            pen.line(f"M{x},{y} Q{x + 5.5},{y + 11} {x + 11},{y}", deep("main"), 1.5)
    pen.band("M-30,-50 C-24,-70 28,-70 33,-48 Q22,-36 9,-34 Q-14,-36 -30,-50Z", "metal")
    pen.line("M-27,-50 Q-12,-39 9,-37 Q21,-39 30,-48", "trim", 2.4)
    orb(pen, 9, -37, 6)


@part("upper_arm/scallop", variants=["far"])
def scallop(pen):
    pen.band(outward(pen, "M14,8 C22,-4 14,-16 6,-15 Q0,-25 -9,-19 Q-20,-24 -22,-12 Q-32,-8 -25,2 Q-28,14 -14,14Z"), "metal")
    pen.line(outward(pen, "M8,7 L6,-14 M6,8 L-9,-18 M4,8 L-21,-11 M3,10 L-24,2"), deep("metal"), 1.3)
    pen.cel(outward(pen, ellipse(8, 8, 5)), "trim")


@part("back/wave_cloak", motion="cloth", root=NAPE)
def cloak(pen):
    crest = "C-70,-40 -84,-48 -82,-62 C-110,-56 -108,-20 -84,-10 C-94,-6 -104,-8 -112,-14 C-110,16 -84,26 -64,18 C-68,28 -76,34 -86,36 C-56,56 -10,40 14,0"
    pen.band(f"M18,-62 L-22,-64 C-40,-60 -46,-42 -60,-40 {crest}Z", "cape", 0.15)
    for curl in ("M-85,-57 C-104,-44 -92,-10 -54,-20", "M-107,-6 C-98,20 -64,18 -42,-2", "M-76,37 Q-44,42 -24,16"):
        pen.shine(curl, 3.4, 0.95, WHITE)


@part("weapon/tide_trident")
def trident(pen):
    pen.aura_glow(98, 0, 40).solid(rect(-58, -3, 134, 6, 3), light("main", 0.3)).cel(ellipse(-60, 0, 5), "trim")
    prong = "M68,-2 C68,-18 80,-24 98,-21 L97,-27 L117,-16 L96,-14 C84,-16 78,-12 78,-2Z"
    pen.band(prong, "trim").band(scaled(prong, 1, -1), "trim")
    pen.band("M70,-3.5 L104,-3.5 L102,-9 L130,0 L102,9 L104,3.5 L70,3.5Z", "trim")
    orb(pen, 72, 0, 6.5).line("M56,-3 L56,3 M50,-3 L50,3", INK, 1.4)
