"""The boar camp cook, armed and armoured from his own kitchen."""

from svg import INK, WHITE, ellipse, rect, taper

from ..kit import BONE, STEEL, deep, light, part, shade
from .common_beasts import eyes, haft, is_hurt, studs, yelp
from .common_trails import RUMP

IRON = "#565a86"
LINEN = "#fff6e4"


@part("head/boar_cook", variants=["hurt"])
def head(pen):
    pen.cel("M22,-42 L44,-46 Q42,-32 28,-28Z", shade("skin"))
    pen.cel("M-28,-16 C-30,-38 -16,-52 3,-52 C20,-52 30,-40 32,-26 C38,-6 26,8 4,8 C-14,8 -27,-2 -28,-16Z", "skin")
    pen.cel("M-16,-38 Q-34,-42 -46,-22 Q-28,-18 -17,-26Z", "skin").fill("M-21,-33 Q-32,-35 -39,-25 Q-28,-23 -21,-28Z", deep("skin"))
    eyes(pen, (3, -28, 6.6, 5.2), (23, -31, 4, 4), iris="#c02a2a")
    pen.fill(ellipse(-12, -12, 7, 4.5), "#f0566e", 0.45).band("M36,-2 C49,-4 55,-15 52,-30 C49,-20 45,-14 36,-12Z", BONE)
    if is_hurt(pen):
        yelp(pen, 18, 2, 11, 8)
    else:
        pen.solid("M-2,-6 Q12,1 28,-2 Q22,7 10,5 Q2,3 -2,-6Z", WHITE, 1.6)
    pen.cel("M11,-14 C12,-23 20,-26 31,-26 L34,-3 C22,0 11,-4 11,-14Z", "skin").cel(ellipse(33, -14, 11, 12), light("skin", 0.3))
    pen.fill(ellipse(29.5, -14, 2.3, 4.2) + ellipse(38, -14, 2, 4), INK).line("M18,-21 Q15,-17 16,-12", deep("skin"), 1.3)
    pen.band("M11,3 C-3,4 -9,-8 -5,-21 C-1,-12 5,-7 12,-5Z", BONE)
    pen.band("M-20,-52 L-58,-66 Q-66,-64 -61,-57 L-22,-43Z", IRON)
    pen.cel("M-25,-39 L-22,-63 Q0,-74 24,-66 L30,-42 Q2,-46 -25,-39Z", "metal", 0.3).shine("M16,-63 Q20,-56 21,-48", 2)
    pen.band("M-29,-42 Q2,-50 34,-45 L34,-38 Q2,-43 -28,-35Z", light("metal", 0.3)).line("M-4,-66 L0,-60 L-3,-55", deep("metal"))
    studs(pen, [(-16, -55), (-16, -48)], 1.4, STEEL)


@part("torso/cook_apron")
def apron(pen):
    pen.band("M-9,-44 L26,-44 Q38,-22 27,5 L-16,7 Q-20,-16 -9,-44Z", LINEN, 0.2).line("M-8,-44 L-12,-62 M25,-44 L22,-61", LINEN, 3)
    pen.fill("M12,-30 Q20,-36 22,-28 Q28,-22 19,-20 Q10,-20 12,-30Z" + ellipse(6, -19, 2.4) + ellipse(24, -13, 1.7), "#e8873a", 0.8)
    pen.band("M-16,-64 L26,-63 Q24,-52 10,-38 Q-8,-48 -16,-64Z", "cloth")


@part("hips/cook_apron")
def apron_skirt(pen):
    pen.band("M-17,0 L28,0 Q34,18 31,34 Q8,44 -16,37Z", LINEN, 0.2).line("M-14,31 Q8,38 30,28", "cloth", 2.4)
    pen.band("M-26,-5 Q2,2 31,-6 L30,2 Q2,10 -25,3Z", "belt")
    for link in ("M-14,6 Q-15,15 -8,19", "M-3,22 Q6,26 14,21", "M19,17 Q24,12 23,6"):
        pen.line(link, INK, 10.5).line(link, "#c8483c", 7).shine(link, 0.7, 0.6)


@part("weapon/skillet")
def skillet(pen):
    haft(pen, -22, 40, IRON).cel(ellipse(62, 0, 29, 26), IRON).solid(ellipse(63, 1, 22, 19), deep(IRON), 1.4)
    pen.fill("M49,0 C48,-12 60,-10 66,-13 C78,-12 75,-2 79,4 C76,16 66,11 60,14 C50,14 53,6 49,0Z", WHITE)
    pen.fill(ellipse(64, 1, 6.5), "#ffb81f").fill(ellipse(66, 2, 2), WHITE).shine("M82,-14 Q92,2 80,17", 1.2, 0.6)


@part("upper_arm/pot_lid")
def pot_lid(pen):
    pen.cel(ellipse(-2, 0, 19, 17), "metal").line(ellipse(-2, 0, 14, 12), deep("metal"), 1.3)
    pen.cel(rect(-7, -5, 10, 9, 4), IRON).shine("M2,-13 Q12,-10 14,-2", 1.4)


@part("tail/corkscrew", motion="tail", root=RUMP)
def corkscrew(pen):
    pen.band(taper("M-14,14 C-96,34 -20,-34 -64,16", [5, 4, 4, 1]), "skin")
