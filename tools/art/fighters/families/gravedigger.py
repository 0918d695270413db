"""The risen gravedigger, who works by the candles on his hat and carries his own headstone."""

from svg import INK, WHITE, ellipse, rect, shifted, star, turned

from ..kit import BONE, STEEL, deep, part, shade
from .common_beasts import GULLET, flame, haft, is_hurt, puff
from .common_trails import SHOULDER_BLADES

SLATE = "#a4a8c8"


def candle(pen, x, y, height):
    pen.band(f"M{x - 4},{y - height} L{x + 4},{y - height} L{x + 4},{y - 3} Q{x + 10},{y + 3} {x + 2},{y + 2} Q{x},{y + 10} {x - 3},{y + 2} Q{x - 9},{y + 2} {x - 4},{y - 3}Z", BONE)
    flame(pen, x, y - height - 1, 11)


@part("head/gravedigger", variants=["hurt"])
def head(pen):
    pen.band("M-20,-40 L-34,-20 L-26,-22 L-30,-4 L-21,-13 L-17,0 L-6,-24Z", "hair")
    drop = 9 if is_hurt(pen) else 2
    pen.solid("M-2,-16 L26,-14 L25,4 L0,2Z", GULLET)
    pen.solid(shifted("M8,-1 L8,-7 L13,-7 L13,-1Z M19,-1 L20,-9 L24,-9 L24,-1Z", 0, drop), BONE, 1.2)
    pen.band(shifted("M-10,-24 L2,-4 L28,-3 Q30,8 16,9 Q-12,6 -10,-24Z", 0, drop), "skin")
    pen.solid("M4,-13 L5,-6 L10,-6 L10,-13Z M14,-13 L14,-7 L19,-7 L19,-13Z", BONE, 1.2)
    pen.band("M-17,-44 L28,-44 Q33,-28 28,-20 L29,-12 Q12,-9 1,-14 L-4,-6 Q-20,-14 -17,-44Z", "skin")
    pen.fill(ellipse(3, -28, 10) + ellipse(23, -28, 5.5, 7), deep("skin")).fill("M15,-22 L19,-15 L12,-15Z", INK)
    if is_hurt(pen):
        pen.line("M-3,-33 L9,-23 M9,-33 L-3,-23", INK, 3)
    else:
        pen.solid(ellipse(3, -28, 7.6), "#fff8b0", 1.6).fill(ellipse(6, -27, 2.4), INK).fill(ellipse(23, -28, 4, 5), INK)
        pen.glow(23, -27, 7, "glow", 1).fill(ellipse(23, -27, 1.7), WHITE)
    pen.line("M-13,-24 L-6,-12 M-14,-19 L-9,-22 M-11,-14 L-6,-17", INK, 1.2)
    pen.cel("M-18,-42 L-25,-74 Q-4,-82 14,-76 L22,-44Z", "main").band("M-20,-53 Q0,-57 20,-54 L22,-44 L-18,-42Z", "cloth")
    pen.band("M-40,-32 Q-24,-50 4,-48 Q28,-50 46,-42 L38,-37 L30,-41 L28,-36 Q-6,-42 -40,-32Z", "main")
    for place in ((-14, -76, 9), (4, -77, 15), (35, -46, 9)):
        candle(pen, *place)


@part("torso/open_ribs")
def ribs(pen):
    pen.solid("M-8,-56 L24,-56 Q26,-30 16,-10 L0,-8 Q-12,-30 -8,-56Z", "#241640").glow(9, -32, 22, "glow", 0.9)
    for y, reach in ((-48, 14), (-38, 13), (-28, 10)):
        rib = f"M{9 - reach},{y + 4} Q{9 - reach / 2},{y + 5} 9,{y} Q{9 + reach / 2},{y + 5} {8 + reach},{y + 3}"
        pen.line(rib, INK, 6.4).line(rib, BONE, 3.6)
    pen.line("M9,-54 L8,-12", BONE, 3.4)


@part("forearm/bare_bones")
def bare_bones(pen):
    pen.band("M-7,0 L7,0 Q2,16 8,31 L-8,31 Q-2,16 -7,0Z", BONE).line("M0,10 L0,25", INK, 1.8)
    pen.band("M-10,-2 C-9,-12 9,-12 10,-2 L14,14 L7,10 L3,17 L-3,10 L-9,19 L-10,10 L-17,13Z", "main")


@part("back/headstone", motion="hover", root=SHOULDER_BLADES)
def headstone(pen):
    def slung(shape):
        return shifted(turned(shape, -24), -48, -56)

    pen.cel(slung("M-27,42 L-27,-20 C-27,-56 27,-56 27,-20 L27,42 L10,36 L-6,46Z"), SLATE)
    pen.line(slung("M-20,30 L-20,-20 C-20,-46 20,-46 20,-20 M-12,-4 L10,-4 M-12,4 L6,4"), deep(SLATE), 1.8)
    pen.fill(slung(star(0, -22, 11, 4)), deep(SLATE)).line(slung("M-14,-43 L-10,-34 L-15,-29"), INK, 1.5)
    pen.band(slung(puff(-18, 34, 12, 8, 6)), "#74c447")


@part("weapon/spade")
def spade(pen):
    pen.solid(rect(-46, -11, 7, 22, 3), shade("#b87a44"))
    haft(pen, -41, 56).band("M50,-17 L78,-17 L81,-10 L85,-14 Q96,-8 100,0 Q92,16 78,17 L50,17Z", STEEL, 0.4)
    pen.solid("M44,-5 L74,0 L44,5Z", shade(STEEL), 1.4).fill("M84,-8 Q94,-6 97,0 Q91,12 80,15 Q76,8 84,5 Q78,-2 84,-8Z", "#8a5236")
