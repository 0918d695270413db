"""The moth witch, who carries her own lamp to follow."""

from svg import INK, WHITE, bezier, ellipse, points, scaled, sparkle, taper

from ..kit import deep, light, part, shade
from .common_beasts import eyes, haft, is_hurt, puff, yelp
from .common_trails import SHOULDER_BLADES


def antenna(pen, curve):
    pen.band(taper(curve, [1, 2, 14, 0], steps=14), "trim").line(curve, deep("trim"), 1.3)
    for t in (0.45, 0.6, 0.75):
        x, y = bezier(points(curve), t)
        pen.line(f"M{x - 5:.1f},{y + 1:.1f} L{x:.1f},{y:.1f} L{x + 2:.1f},{y - 5:.1f}", deep("trim"), 1.1)


@part("head/moth", variants=["hurt"])
def head(pen):
    antenna(pen, "M14,-50 C16,-70 26,-84 44,-86")
    pen.band("M-26,-36 C-22,-64 28,-64 32,-34 Q36,-14 30,-4 L-14,-2 Q-26,4 -38,-4 Q-26,-14 -26,-36Z", "hair", 0.35)
    pen.cel("M-12,-38 L27,-38 C30,-22 26,-6 12,1 C-4,-1 -13,-10 -12,-38Z", "skin", 0.1)
    eyes(pen, (2, -21, 7.4, 7.6), (22, -21, 4.4, 7), iris="#e0338e")
    pen.line("M-6,-28 L-10,-31", INK, 2.2).fill(ellipse(-3, -10, 4.4, 2.2) + ellipse(23, -10, 2.2, 1.8), "#ff6fae", 0.6)
    if is_hurt(pen):
        yelp(pen, 13, -6, 4, 4)
    else:
        pen.line("M7,-8 Q13,-4 18,-8", INK, 1.7)
    pen.band("M-22,-30 C-24,-62 30,-64 31,-30 Q22,-32 16,-42 Q12,-32 2,-30 L3,-37 Q-4,-31 -10,-30 Q-8,-14 -13,-4 Q-22,-14 -22,-30Z", "hair", 0.15)
    pen.shine("M-12,-44 Q0,-54 16,-50", 1.8).solid(sparkle(-16, -38, 9), "glow", 1.4)
    antenna(pen, "M0,-52 C-4,-72 -18,-86 -40,-86")


@part("torso/moth_ruff")
def ruff(pen):
    pen.line("M1,-34 L15,-27 L1,-20 L14,-13 M15,-34 L1,-27 L14,-20 L2,-13", "trim", 1.6)
    pen.band(puff(3, -57, 27, 11, 10), "belly", 0.3).solid(ellipse(10, -47, 4.4, 5), "glow", 1.5)


@part("back/moth_wings", motion="wings", root=SHOULDER_BLADES)
def wings(pen):
    upper = "M-6,-52 C-26,-96 -76,-122 -112,-112 C-116,-80 -100,-46 -66,-38 Q-30,-34 -6,-44Z"
    lower = "M-6,-44 C-40,-48 -84,-40 -86,-12 C-86,6 -74,10 -76,24 Q-78,38 -90,46 C-62,44 -60,20 -46,12 C-26,2 -12,-18 -6,-44Z"
    for side in (-0.75, 1):

        def wing(shape):
            return scaled(shape, side, 1)

        pen.band(wing(lower), shade("cape")).fill(wing(ellipse(-64, -14, 9, 11)), "trim").fill(wing(ellipse(-64, -14, 4, 6)), INK)
        pen.solid(wing(upper), deep("cape")).fill(wing(scaled(upper, 0.89, about=(-12, -48))), "cape")
        pen.fill(wing(scaled(upper, 0.5, about=(-10, -48))), light("cape", 0.7))
        pen.line(wing("M-14,-50 Q-50,-90 -92,-104 M-14,-48 Q-50,-50 -84,-54"), shade("cape"), 1.4)
        pen.solid(wing(ellipse(-76, -78, 14, 13)), "trim", 1.6).fill(wing(ellipse(-76, -78, 8)), INK).fill(wing(ellipse(-74, -80, 3)), WHITE)
        pen.fill(wing(ellipse(-106, -104, 2.2) + ellipse(-106, -90, 2.2) + ellipse(-102, -76, 2.2) + ellipse(-96, -63, 2.2)), "belly")


@part("weapon/lamp_wand")
def lamp_wand(pen):
    pen.aura_glow(68, 0, 48, "glow", 0.8)
    haft(pen, -34, 54, "#6a4470").solid("M52,-8 L76,-14 L76,14 L52,8Z", "glow").glow(65, 0, 13, WHITE, 1)
    pen.line("M52,-3 L76,-5 M52,3 L76,5", shade("trim"), 1.3).band("M75,-18 Q82,-6 94,0 Q82,6 75,18Z", "trim").band("M44,0 L53,-11 L53,11Z", "trim")
