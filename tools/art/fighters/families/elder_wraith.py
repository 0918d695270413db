"""The ghost of an old king, long in the beard and short of legs."""

from svg import INK, WHITE, ellipse, star, taper

from ..kit import BONE, deep, light, part, shade
from .common_beasts import flame, haft, is_hurt, yelp


@part("head/elder_wraith", variants=["hurt"])
def head(pen):
    pen.band("M-18,-46 Q-36,-34 -44,-8 L-32,-14 L-34,4 L-20,-4 L0,0Z", "hair")
    pen.band("M-14,-18 L29,-16 Q38,6 26,26 L24,18 Q20,42 -4,52 Q6,38 2,26 L-4,30 Q-16,10 -14,-18Z", "hair", 0.3)
    pen.line("M4,8 Q12,22 9,36 M20,4 Q22,14 17,26", shade("hair"), 1.5)
    pen.band("M-18,-28 C-20,-46 -8,-55 5,-55 C22,-55 31,-42 30,-28 L31,-18 L25,-14 L25,-6 L1,-6 L-1,-13 L-13,-16Z", BONE, 0.3)
    pen.fill("M-7,-36 L11,-30 C11,-17 -9,-15 -7,-36Z M18,-30 L28,-36 C30,-20 19,-19 18,-30Z M15,-22 L18,-15 L12,-15Z", INK)
    if is_hurt(pen):
        yelp(pen, 14, 0, 7, 9).line("M-2,-29 L6,-26 L-1,-23 M26,-30 L21,-27 L25,-24", "glow", 2)
    else:
        pen.glow(3, -26, 9, "glow", 1).glow(23, -27, 6, "glow", 1).fill(ellipse(3, -26, 2.6) + ellipse(23, -27, 2), WHITE)
        pen.line("M7,-11 L7,-6 M13,-11 L13,-6 M19,-11 L19,-6", INK, 1.4)
    pen.band("M-21,-38 L-29,-68 L-14,-55 L-7,-80 L4,-57 L12,-68 L16,-64 L19,-69 L21,-56 L33,-68 L30,-42 Q4,-49 -21,-38Z", "trim")
    pen.solid(star(9, -51, 6, 4), "glow", 1.3).shine("M-18,-44 Q-10,-48 -2,-48", 1)


@part("torso/wraith_collar")
def collar(pen):
    pen.band("M-6,-58 L-40,-98 Q-38,-76 -48,-72 Q-34,-64 -34,-52Z M16,-58 L44,-92 Q42,-70 34,-54Z", "cape")
    pen.band("M-33,-56 Q0,-70 35,-56 L33,-42 L20,-44 L9,-26 L-10,-42 L-30,-38Z", "cape").line("M-28,-42 L-9,-46 L9,-31", "trim", 2.4)


@part("tail/wraith_mist", motion="cloth", root=(0, 20))
def mist(pen):
    body = "M-24,24 L26,24 C34,70 0,104 -40,98 Q-66,94 -84,112 Q-80,84 -52,80 Q-62,72 -78,76 C-60,52 -30,70 -24,24Z"
    pen.aura_glow(-14, 68, 62, "glow", 0.5).band(body, "glow", 0.3)
    pen.fill(taper("M6,44 C8,84 -30,84 -62,91", [12, 9, 0]), light("glow", 0.9)).shine("M8,56 Q2,78 -26,82", 2)


@part("weapon/wraith_crook")
def crook(pen):
    haft(pen, -70, 62, "#7a6a9a").band(taper("M56,0 C78,-44 140,-6 88,24", [4, 7, 5, 1]), "#7a6a9a")
    pen.aura_glow(84, 0, 44, "glow", 0.8).solid(ellipse(83, 2, 10), "glow", 1.6).glow(84, 2, 10, WHITE, 1)
    pen.cel(ellipse(56, 0, 4, 7), "trim").line("M34,-2 L42,1", deep("#7a6a9a"))


@part("back/wraith_wisps", motion="hover", root=(0, -50))
def wisps(pen):
    for place in ((-70, -84, 20), (-92, -30, 15), (-44, -126, 12)):
        flame(pen, *place)
