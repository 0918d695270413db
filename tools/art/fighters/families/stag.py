"""The silver stag, warden of the moon temple."""

from svg import INK, ellipse, scaled, shifted, taper

from ..kit import deep, light, part, shade
from .common_beasts import NOSE, crystal, eyes, haft, is_hurt, yelp

CRESCENT = "M.5,-.87 C-.4,-1.25 -1,-.6 -1,0 C-1,.6 -.4,1.25 .5,.87 C-.1,.85 -.5,.45 -.5,0 C-.5,-.45 -.1,-.85 .5,-.87Z"
TINES = ("M-14,-62 Q-2,-68 0,-86", "M-27,-70 Q-16,-82 -20,-102", "M-30,-72 Q-48,-66 -62,-76", "M-4,-46 C-16,-72 -48,-66 -44,-110")


def crescent(x, y, radius):
    return shifted(scaled(CRESCENT, radius), x, y)


@part("head/stag", variants=["hurt"])
def head(pen):
    pen.aura_glow(-2, -80, 60, "glow", 0.45)
    for side, colour in ((-0.75, shade("antler")), (1, "antler")):
        for tine in TINES:
            pen.band(taper(scaled(tine, side, 1, (5, 0)), [4, 4.6, 0.4], steps=14), colour, 0.3)
    pen.band("M-16,-24 L18,-14 L22,4 L15,2 L10,18 L2,8 L-6,14 L-10,4 L-22,6Z", "belly")
    pen.band("M-18,-24 C-22,-44 -8,-53 5,-53 C18,-53 23,-44 26,-35 L45,-24 C50,-16 42,-7 32,-7 C14,-4 -14,-4 -18,-24Z", "skin", 0.3)
    pen.fill("M2,-12 Q22,-14 34,-26 L44,-20 Q44,-9 32,-8 Q14,-6 2,-12Z", "belly").cel("M38,-28 Q48,-28 49,-21 Q44,-15 38,-28Z", NOSE)
    pen.band("M-12,-38 Q-30,-52 -48,-44 Q-36,-26 -14,-29Z", "skin").fill("M-18,-35 Q-30,-45 -40,-42 Q-32,-32 -18,-33Z", "main")
    pen.line("M-4,-23 L-7,-15 M2,-21 L0,-15", "main", 2.2).solid(crescent(13, -44, 6), "glow", 1.1)
    eyes(pen, (8, -30, 8, 5.6), iris="#2a72ea")
    if is_hurt(pen):
        yelp(pen, 30, -9, 9, 5.5)
    else:
        pen.line("M42,-14 Q30,-15 21,-11", INK, 1.7)


@part("torso/moon_plate")
def moon_plate(pen):
    pen.cel("M-30,-50 C-24,-66 26,-68 34,-48 C34,-34 24,-24 8,-12 C-10,-22 -28,-32 -30,-50Z", "metal").shine("M22,-54 Q30,-46 25,-34", 1.8)
    pen.solid(ellipse(8, -34, 11), deep("main")).fill(crescent(8, -34, 8), "glow")


@part("upper_arm/crescent_pauldron")
def crescent_pauldron(pen):
    pen.cel("M-15,4 L15,4 L13,17 L0,23 L-13,17Z", "metal").cel("M-22,-16 Q-10,-8 0,-14 Q14,-14 18,4 Q2,16 -14,6 Q-22,-2 -22,-16Z", "metal")
    pen.line("M-15,0 Q0,11 14,2", "main", 2.4).shine("M2,-9 Q10,-8 12,-2", 1.3)


@part("weapon/moon_glaive")
def glaive(pen):
    pen.aura_glow(92, 0, 50, "glow", 0.6)
    haft(pen, -64, 70, light("main")).cel("M-60,-5 L-78,0 L-60,5Z", "metal").band(crescent(94, 0, 28), "metal", 0.2)
    pen.shine("M74,8 Q80,24 98,25", 1.4).cel(ellipse(64, 0, 4, 7), "glow")
    crystal(pen, 80, 0, 46, 7, 90)
