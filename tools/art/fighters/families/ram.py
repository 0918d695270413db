"""The ram lord of the high pastures, who rings a temple bell on his enemies."""

from svg import INK, ellipse, star, taper

from ..kit import deep, light, part, shade
from .common_beasts import NOSE, eyes, haft, is_hurt, puff, yelp


@part("head/ram", variants=["hurt"])
def head(pen):
    pen.band("M8,-48 C14,-76 50,-72 52,-46 C53,-34 46,-28 38,-28 C46,-42 36,-56 24,-40Z", shade("horn"))
    pen.band("M8,-4 L32,-2 Q32,14 18,26 L17,16 L10,19Z", "belly")
    pen.band("M-18,-16 C-24,-40 -10,-53 6,-53 C20,-53 25,-42 28,-32 C34,-26 42,-20 41,-11 C40,0 28,5 16,4 C2,2 -14,-2 -18,-16Z", "skin", 0.3)
    pen.fill("M20,-12 C20,-22 30,-25 36,-22 C44,-12 39,2 24,3 Q18,-2 20,-12Z", light("skin", 0.9), 0.8)
    pen.fill("M29,-19 L41,-20 L36,-12Z", NOSE).band(puff(6, -51, 17, 8, 7), "belly")
    eyes(pen, (10, -29, 7.4, 5.6), white="#ffd23a", slit=True)
    if is_hurt(pen):
        yelp(pen, 26, -3, 9, 6)
    else:
        pen.line("M36,-12 L36,-7 Q24,-9 15,-2", INK, 1.9)
    pen.band("M2,-50 C-6,-78 -56,-74 -58,-36 C-59,-8 -28,4 -12,-8 Q-4,-14 -2,-24 C-12,-16 -34,-14 -35,-33 C-35,-46 -18,-50 -8,-38Z", "horn", 0.3)
    pen.line("M-6,-61 L-13,-42 M-21,-67 L-21,-45 M-37,-64 L-28,-44 M-51,-54 L-33,-40 M-58,-36 L-35,-33 M-51,-16 L-32,-24 M-34,-5 L-26,-19 M-18,-5 L-16,-18", deep("horn"), 1.5)
    pen.shine("M-10,-58 Q-30,-68 -46,-52", 1.8, 0.7).cel("M-10,-34 Q-24,-42 -32,-30 Q-20,-22 -10,-28Z", "skin")


@part("torso/fleece")
def fleece(pen):
    pen.band(puff(0, -58, 31, 14, 11), "belly", 0.3).line("M-18,-54 Q-14,-48 -9,-53 M-3,-51 Q1,-46 5,-51", deep("belly"), 1.3)


@part("upper_arm/fleece")
def fleece_shoulder(pen):
    pen.band(puff(0, -1, 14, 12, 8), "belly", 0.35).line("M-6,0 Q-2,6 3,1 M2,-7 Q6,-3 9,-7", deep("belly"), 1.3)


@part("weapon/bell_hammer")
def bell_hammer(pen):
    haft(pen, -30, 82, "#6a4470").cel(ellipse(64, 27, 6), shade("trim")).cel(ellipse(64, -23, 6, 5), "trim")
    pen.band("M64,-22 C80,-22 79,-4 81,8 Q83,17 89,22 L39,22 Q45,17 47,8 C49,-4 48,-22 64,-22Z", "trim", 0.35)
    pen.band("M38,18 L90,18 Q93,22 90,26 L38,26 Q35,22 38,18Z", light("trim")).line("M50,-9 L78,-9 M48,11 L80,11", deep("trim"), 1.4)
    pen.fill(star(64, 1, 8, 3), deep("trim")).fill(taper("M70,-17 Q76,-8 76,8", [0, 3, 0]), "#ffffff", 0.8)
