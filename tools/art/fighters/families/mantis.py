"""The mantis, all sinew and scythes."""

from svg import INK, WHITE, ellipse, scaled, taper, turned

from ..kit import BONE, deep, light, part, shade
from .common_beasts import GULLET, is_hurt
from .common_trails import RUMP, SHOULDER_BLADES


@part("head/mantis", variants=["hurt"])
def head(pen):
    pen.band(taper("M14,-46 C18,-84 -6,-92 -26,-90", [2, 2, 0.5]), shade("skin")).band(taper("M6,-46 C0,-76 -26,-78 -48,-68", [2, 2, 0.5]), "skin")
    pen.band("M-8,4 L-6,-22 L12,-18 L12,4Z", shade("skin")).cel(turned(ellipse(33, -39, 8, 13), 20, (33, -39)), "cloth")
    spread = 22 if is_hurt(pen) else 0
    pen.solid(ellipse(17, -5, 7, 6), GULLET)
    pen.band(turned("M6,-12 Q0,4 16,10 Q11,2 14,-7Z", spread, (9, -10)), BONE).band(turned("M27,-14 Q35,0 22,9 Q25,0 20,-7Z", -spread, (25, -11)), BONE)
    pen.band("M-20,-42 Q-6,-52 4,-50 L11,-58 L17,-50 Q28,-48 31,-34 Q31,-18 24,-8 L17,-4 L8,-7 Q-14,-18 -20,-42Z", "skin", 0.3)
    pen.fill("M11,-46 L18,-34 L23,-15 L17,-7 L10,-12Z", "belly").line("M11,-17 L23,-18", deep("skin"), 1.3)
    pen.cel("M-22,-52 Q-4,-48 8,-31 C4,-18 -26,-22 -22,-52Z", "cloth")
    if is_hurt(pen):
        pen.shut_eye(-7, -34, 6, 5)
    else:
        pen.fill(ellipse(-3, -32, 2.6, 5) + ellipse(35, -37, 1.7, 4), INK).fill(ellipse(-13, -40, 2.6, 3.2), WHITE)
    pen.line("M-23,-53 Q-4,-48 9,-31", INK, 3.4)


@part("torso/mantis")
def thorax(pen):
    pen.band("M-10,6 C-8,-14 -26,-30 -32,-50 L-14,-66 L20,-66 L34,-50 C28,-30 12,-14 13,6Z", "skin", 0.35)
    for y, reach in ((-14, 7), (-25, 11), (-37, 16), (-52, 20)):
        pen.band(f"M{6 - reach},{y} L6,{y + 3} L{6 + reach},{y} L{4 + reach},{y + 10} L5,{y + 17} L{8 - reach},{y + 10}Z", "belly")


@part("upper_arm/mantis")
def upper_arm(pen):
    pen.band("M-7,0 L7,0 Q10,18 5,34 L-5,34 Q-10,18 -7,0Z", "skin").cel("M-14,6 Q-16,-10 -8,-22 Q14,-14 14,6 L0,16Z", "main")


@part("forearm/mantis")
def forearm(pen):
    pen.solid("M8,6 L19,13 L9,16 L18,23 L7,26Z", BONE, 1.5).cel("M-6,-4 Q0,-10 6,-4 Q14,14 6,33 L-6,33 Q-15,14 -6,-4Z", "skin")
    pen.fill(ellipse(0, 14, 3.4, 6), "cloth")


@part("hand/mantis_scythe")
def scythe(pen):
    pen.band("M5,-4 C26,14 14,54 -26,70 Q-12,56 -8,46 L-15,45 L-5,36 L-13,32 L-3,25 L-11,19 L-4,13 L-7,0Z", "belly", 0.3)
    pen.fill(taper("M4,2 C20,22 6,52 -20,66", [4, 5, 0]), "main").cel(ellipse(0, 0, 7.5), "main")


@part("shin/mantis")
def shin(pen):
    pen.solid("M-5,8 L-17,8 L-5,18 L-14,20 L-4,28Z", BONE, 1.5).band("M-8,0 L7,-16 L10,0 Q5,20 6,38 L-6,38 Q-5,18 -8,0Z", "skin")
    pen.cel(ellipse(1, 1, 7), "main")


@part("tail/mantis", motion="tail", root=RUMP)
def abdomen(pen):
    pen.band("M-6,2 C-36,-8 -70,0 -90,-12 C-84,30 -44,44 -6,22Z", "skin", 0.3)
    pen.line("M-28,-1 Q-36,14 -30,30 M-46,-2 Q-54,12 -48,29 M-64,-4 Q-71,8 -66,22", deep("skin")).shine("M-24,6 Q-50,4 -76,2", 2, 0.9, "cloth")


@part("back/mantis_wings", motion="wings", root=SHOULDER_BLADES)
def wings(pen):
    for side in (-0.6, 1):
        for degrees in (-4, 26):

            def wing(shape):
                return scaled(turned(shape, degrees, SHOULDER_BLADES), side, 1)

            pen.aura(wing("M-6,-50 C-40,-72 -96,-70 -118,-52 C-92,-32 -40,-36 -6,-50Z"), light("glow", 0.8), INK, 3, 0.85)
            pen.aura(wing("M-10,-50 L-112,-52 M-40,-51 L-66,-63 M-40,-51 L-66,-40 M-70,-51 L-92,-61 M-70,-51 L-92,-42"), stroke=deep("glow"), width=1.2)
