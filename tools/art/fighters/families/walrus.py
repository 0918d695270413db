"""The walrus who keeps the sky harbour, and its spare anchor."""

from svg import INK, WHITE, ellipse, rect, star, taper

from ..kit import BONE, deep, light, part
from .common_beasts import NOSE, eyes, is_hurt, yelp
from .common_trails import SHOULDER_BLADES

ROPE = "#e8c484"


@part("head/walrus", variants=["hurt"])
def head(pen):
    pen.cel("M-30,-4 C-28,-34 -18,-50 3,-50 C24,-50 30,-38 33,-22 C38,0 24,10 2,10 C-14,10 -28,6 -30,-4Z", "skin")
    pen.line("M-23,-16 Q-18,-8 -10,-6 M-24,-5 Q-16,3 -6,3", deep("skin"), 1.4)
    eyes(pen, (2, -30, 6, 5), (22, -32, 4, 4.4), iris="#2a72ea")
    if is_hurt(pen):
        yelp(pen, 19, 0, 12, 10)
    pen.band(taper("M31,-8 Q37,10 32,30", [5, 6, 0]), BONE).band(taper("M8,-8 Q12,14 5,36", [6, 7, 0]), BONE)
    pen.band("M3,8 L16,8 L15,14 L3,14Z", "trim")
    pen.band("M20,-24 C8,-28 -6,-20 -8,-2 L-2,-5 L1,1 L7,-3 L12,0 L21,-9 L28,-1 L32,-5 L38,-1 L40,-7 L46,-5 C45,-22 32,-28 20,-24Z", "belly")
    pen.line("M2,-14 L0,-9 M9,-15 L7,-8 M32,-15 L34,-9 M38,-16 L40,-12", deep("belly"), 1.2)
    pen.cel("M13,-26 Q22,-30 30,-26 Q28,-18 21,-17 Q14,-19 13,-26Z", NOSE)
    pen.cel("M-22,-44 L-30,-56 C-16,-70 22,-74 36,-62 L26,-46Z", WHITE).band("M-24,-48 Q2,-55 28,-50 L27,-41 Q0,-45 -22,-37Z", "pants")
    pen.band("M-2,-43 Q24,-48 43,-38 Q20,-34 -2,-43Z", NOSE).solid(star(15, -56, 8, 4), "trim", 1.4)


@part("torso/sailor_stripes")
def stripes(pen):
    for curve in ("M-31,-43 Q2,-32 34,-42", "M-31,-29 Q4,-18 36,-29", "M-29,-15 Q4,-4 35,-16"):
        pen.fill(taper(curve, [2.6, 4.4, 2.6]), "cloth")


@part("back/life_ring", motion="hover", root=SHOULDER_BLADES)
def life_ring(pen):
    pen.line(ellipse(-46, -58, 30), INK, 27).line(ellipse(-46, -58, 30), "#ff7a29", 18)
    for wrap in ("M-76,-66 L-76,-50", "M-54,-88 L-38,-88", "M-54,-28 L-38,-28"):
        pen.solid(taper(wrap, [9.5, 9.5], steps=1), WHITE, 1.5)
    pen.shine("M-72,-72 Q-68,-82 -59,-85", 1.6).line("M-88,-58 Q-98,-104 -46,-100", INK, 6).line("M-88,-58 Q-98,-104 -46,-100", ROPE, 3)


@part("weapon/anchor")
def anchor(pen):
    pen.line(ellipse(-30, 0, 7), INK, 9).line(ellipse(-30, 0, 7), "metal", 4).band(rect(-24, -4.5, 104, 9, 3), "metal")
    pen.band(rect(22, -18, 8, 36, 4), "trim")
    pen.band("M42,-36 L64,-38 L61,-32 Q80,-22 84,-6 L93,0 L84,6 Q80,22 61,32 L64,38 L42,36 L52,18 L56,24 Q72,16 73,0 Q72,-16 56,-24 L52,-18Z", "metal", 0.3)
    pen.shine("M62,27 Q76,20 79,6", 1.3)
    for x in (38, 46, 54):
        pen.solid(taper(f"M{x},-7 L{x + 5},7", [3, 3], steps=1), ROPE, 1.4)


@part("foot/flipper")
def flipper(pen):
    pen.band("M-9,-4 C-6,-9 8,-9 10,-3 Q22,0 42,-2 Q44,5 38,8 Q46,13 39,17 Q42,24 34,25 L-8,20 C-14,17 -13,6 -9,-4Z", "skin", 0.3)
    pen.line("M18,8 L38,8 M18,14 L39,17", deep("skin"), 1.4).shine("M14,3 Q26,3 36,2", 1, 0.7, light("skin", 0.9))
