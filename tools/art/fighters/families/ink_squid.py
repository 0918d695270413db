"""The squid duelist, who signs his victories in ink."""

from svg import INK, WHITE, bezier, ellipse, points, rect, taper

from ..kit import deep, light, part, shade
from .common_beasts import eyes, is_hurt, puff, yelp


def tentacle(pen, curve, width, colour="skin"):
    pen.band(taper(curve, [width, width, width * 0.7, 0.8]), colour, 0.3)
    for t in (0.35, 0.48, 0.61, 0.74):
        x, y = bezier(points(curve), t)
        pen.fill(ellipse(x, y, width * (0.42 - t * 0.25)), "belly")


@part("head/ink_squid", variants=["hurt"])
def head(pen):
    pen.band("M-36,-96 Q-2,-100 18,-80 Q8,-74 4,-62 L-24,-48 Q-36,-50 -48,-48 Q-52,-74 -36,-96Z", "belly", 0.35)
    pen.band("M-22,-28 C-30,-50 -36,-76 -35,-95 C-6,-84 24,-62 28,-38Z", "skin", 0.35).shine("M-18,-80 Q4,-68 16,-50", 2, 0.7)
    pen.fill(ellipse(-18, -64, 4) + ellipse(-6, -54, 3) + ellipse(-17, -49, 2.4) + ellipse(-25, -76, 2.2), "belly")
    pen.cel("M-21,-32 L27,-38 C34,-22 30,-2 8,0 C-12,0 -24,-12 -21,-32Z", "skin")
    pen.band("M-24,-38 Q2,-50 28,-44 L33,-36 Q22,-34 16,-39 Q8,-32 -2,-37 Q-12,-26 -26,-28Z", "belly")
    eyes(pen, (2, -23, 8.5, 7.5), (24, -26, 4.4, 6.4), white="#fff2a0", slit=True)
    if is_hurt(pen):
        yelp(pen, 16, -7, 6, 6)
    else:
        pen.solid("M6,-12 Q16,-9 25,-13 Q21,-3 14,-4 Q8,-5 6,-12Z", WHITE, 1.6)


@part("head_back/squid_feelers", motion="cloth", root=(-14, -22))
def feelers(pen):
    tentacle(pen, "M-14,-14 C-40,-16 -44,20 -68,2", 6, shade("skin"))
    tentacle(pen, "M-14,-26 C-44,-36 -64,4 -82,-34", 7)


@part("torso/lace_ruff")
def lace_ruff(pen):
    pen.line("M-18,-44 L-10,-8 M-4,-44 L0,-6 M24,-44 L17,-8", "cloth", 3).line("M10,-44 L8,-4", "trim", 2)
    pen.band(puff(3, -59, 29, 9, 12), WHITE, 0.3).line("M-16,-56 L-19,-51 M-5,-55 L-6,-49 M7,-55 L8,-49 M18,-56 L21,-51", shade(WHITE), 1.4)


@part("upper_arm/slashed_puff")
def slashed_puff(pen):
    pen.cel(ellipse(0, 3, 18, 17), "main").line("M-8,-8 Q-14,3 -8,14 M1,-10 L1,16 M9,-8 Q15,3 9,14", "cloth", 3)


@part("tail/tentacles", motion="cloth", root=(0, 10))
def tentacles(pen):
    tentacle(pen, "M-10,10 C-40,50 -110,40 -82,-4", 11, shade("skin"))
    tentacle(pen, "M4,14 C30,60 -10,90 24,108", 11, shade("skin"))
    tentacle(pen, "M10,12 C60,20 30,100 74,62", 12)
    tentacle(pen, "M-10,12 C-24,70 -70,50 -86,86", 12)
    tentacle(pen, "M0,12 C14,84 -50,130 -42,80", 13)


@part("weapon/quill")
def quill(pen):
    pen.band("M-8,0 Q-14,-18 -36,-16 L-34,-10 L-44,-14 Q-58,-8 -66,4 Q-50,14 -36,12 L-34,7 L-28,12 Q-14,12 -8,0Z", "cloth")
    pen.line("M-8,0 Q-36,-2 -60,3", WHITE, 1.6).solid(rect(-14, -2.6, 90, 5.2, 2), WHITE)
    pen.band("M16,-14 Q34,0 16,14Z", "trim").band("M68,-4 L76,-5 L84,-10 Q94,-3 112,0 Q94,3 84,10 L76,5 L68,4Z", "trim")
    pen.line("M86,0 L108,0", INK, 1.4).fill(ellipse(86, 0, 2.4), INK).solid("M98,-3 L113,0 L98,3Z", deep("main"), 1)
    pen.solid("M104,8 Q110,24 101,23 Q94,20 104,8Z", light("main"), 1.4)
