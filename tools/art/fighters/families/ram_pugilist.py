"""Brukko, the ram-helmed pugilist with thunder in his gauntlets."""

from svg import INK, WHITE, ellipse, rect, scaled, shifted

from ..kit import BONE, deep, part, shade
from .hero_shapes import bare_face, eyes, pointing, scalloped, studs

HORN = (
    "M4,-50 C-4,-76 -44,-72 -48,-42 C-50,-18 -30,-6 -14,-12 Q-6,-16 -4,-28 C-12,-20 -24,-20 -28,-28 "
    "C-34,-42 -18,-52 -8,-38Z"
)


@part("head/ram_helm", variants=["hurt"])
def head(pen):
    pen.band(shifted(scaled(HORN, -0.55, 0.92), 21, -4), shade(BONE))
    eyes(bare_face(pen, "grin"), "#8a4a1c").band("M-14,-20 L-6,-16 Q-2,0 13,1 L25,-6 L23,6 L12,12 C-4,8 -14,-2 -14,-20Z", "hair")
    helm = "M-24,-12 C-30,-44 -16,-59 3,-59 C22,-59 31,-46 31,-29 L19,-28 L16,-17 L11,-28 L-7,-30 L-10,-10Z"
    pen.band(helm, "metal", 0.3).line("M-7,-33 L12,-31 L16,-23 L18,-31 L29,-32", "trim", 2.6)
    pen.solid("M19,-55 L9,-43 L15,-43 L12,-34 L24,-47 L18,-47Z", "glow", 1.3).band(HORN, BONE, 0.35)
    pen.line("M-7,-61 L-13,-43 M-24,-66 L-20,-44 M-40,-58 L-26,-42 M-47,-40 L-29,-35 M-41,-20 L-27,-27 M-25,-11 L-21,-22", deep(BONE), 1.3)


@part("torso/fleece_collar")
def fleece(pen):
    pen.band(scalloped(1, -59, 35, 14, 13), "cape", 0.3)
    pen.line("M-20,-55 Q-16,-51 -12,-54 M16,-52 Q20,-49 24,-54", deep("cape"), 1.2)


@part("torso/brawn")
def brawn(pen):
    pen.cel("M-17,4 C-19,-12 -32,-26 -31,-46 C-30,-70 31,-70 33,-44 C34,-28 21,-12 18,4 C10,10 -8,10 -17,4Z", "skin")
    pen.line("M-16,-35 Q-3,-27 8,-34 Q18,-28 28,-36 M8,-48 L7,-18", deep("skin"))
    pen.rune("M-10,-46 L-4,-40 L-12,-39 L-6,-34")
    pen.cel("M-22,-21 Q3,-15 25,-22 L19,5 Q2,10 -17,5Z", "main").line("M-20,-17 Q3,-11 23,-18", "trim", 2.4)


@part("hips/champion_buckle")
def buckle(pen):
    pen.cel(ellipse(6, 1, 12, 13), "trim").solid("M9,-9 L1,2 L6,2 L3,11 L12,-2 L7,-2Z", "glow", 1.2)


@part("hand/thunder_gauntlet")
def gauntlet(pen):
    for x in (-12, -1, 10):
        pen.band(f"M{x - 5},30 L{x},42 L{x + 5},30Z", "trim")
    pen.cel("M-13,-2 L13,-2 L19,10 L18,32 L-19,32 L-20,10Z", "glove").band(rect(-20, 20, 39, 8, 3), "metal")
    pen.line("M-7,21 L-7,31 M5,21 L5,31", INK, 1.4).cel(rect(12, 4, 12, 18, 5), "metal")
    pen.rune("M-1,3 L-8,11 L0,10 L-6,17")
    studs(pen.band(rect(-16, -6, 32, 7, 3), "trim"), [(-13, 24), (-1, 24), (11, 24)], 1.3)


@part("back/thunderhead", motion="hover", root=(-20, -60))
def thunderhead(pen):
    for x, y, angle, length in ((-78, -82, 196, 62), (-90, -88, 236, 38)):
        bolt = pointing(x, y, angle, length)("M-14,0 L16,0 L4,-38 L22,-36 L-6,-104 L-2,-58 L-20,-60Z")
        pen.aura(bolt, stroke=deep("glow"), width=5).aura(bolt, WHITE, "glow", 2.6)
    pen.aura_glow(-88, -58, 46).band(scalloped(-62, -106, 17, 13, 6, 1.5), "under")
    pen.band(scalloped(-72, -92, 30, 13, 8, 1.45), "under", 0.35)
    pen.line("M-88,-90 C-84,-102 -68,-100 -72,-91 Q-76,-87 -79,-92", "glow", 1.8)
