"""The one-eyed cat corsair."""

from svg import INK, WHITE, bezier, ellipse, points, star, taper

from ..kit import deep, part, shade
from .common_beasts import TONGUE, eyes, is_hurt, studs, yelp
from .common_trails import RUMP


@part("head/cat_corsair", variants=["hurt"])
def head(pen):
    pen.cel("M8,-48 L29,-73 L30,-34Z", "skin").fill("M18,-49 L26,-62 L27,-43Z", "#ff9aa8")
    pen.band("M-22,-36 C-16,-54 18,-56 28,-36 L30,-24 L38,-17 L29,-13 C26,-2 16,3 6,3 C-6,3 -16,0 -22,-5 L-34,-6 L-27,-14 L-36,-21 L-25,-26Z", "skin")
    pen.fill("M-25,-25 L-11,-20 L-27,-17Z M-26,-12 L-11,-13 L-21,-7Z", deep("skin"))
    pen.fill("M-2,-9 C2,-18 10,-14 15,-22 C22,-16 28,-17 28,-11 C24,4 2,5 -2,-9Z", "belly")
    pen.band("M-25,-30 C-26,-58 24,-62 30,-36 Q2,-44 -25,-30Z", "cloth")
    pen.fill(ellipse(6, -47, 2.2) + ellipse(17, -44, 2) + ellipse(-4, -42, 2) + ellipse(-19, -37, 1.8), WHITE)
    pen.band("M-23,-41 L-25,-57 L-20,-59 L-25,-63 L-25,-76 L-1,-52 Q-10,-43 -23,-41Z", "skin").fill("M-18,-47 L-18,-63 L-7,-52Z", "#ff9aa8")
    pen.line(ellipse(-28, -47, 4.5), INK, 5).line(ellipse(-28, -47, 4.5), "trim", 2.4)
    eyes(pen, (1, -25, 8, 7.4), white="#b6f55a", slit=True)
    pen.line("M7,-38 L30,-22", INK, 2.4).solid(ellipse(23, -26, 6, 7), "#32244e").fill(star(23, -26, 4, 1.5), "trim")
    pen.solid("M13,-18 L21,-18 L17,-13Z", TONGUE, 1.3).line("M30,-13 L45,-15 M29,-9 L42,-5", INK, 1.3)
    if is_hurt(pen):
        yelp(pen, 14, -4, 7, 6.5)
    else:
        pen.solid("M7,-8 L10,-2 L13,-8Z", WHITE, 1.1).line("M3,-12 Q10,-4 17,-11 Q21,-7 25,-10")


@part("head_back/bandanna_ends", motion="cloth", root=(-22, -33))
def bandanna_ends(pen):
    pen.band("M-20,-32 Q-42,-28 -52,-8 Q-32,-12 -20,-28Z", shade("cloth")).band("M-20,-36 Q-42,-46 -64,-32 Q-42,-24 -20,-30Z", "cloth")


@part("torso/corsair_ruffles")
def ruffles(pen):
    pen.band("M-10,-64 L-26,-58 L-16,-46 L-20,-40 L-3,-24Z M19,-64 L31,-57 L27,-46 L29,-40 L21,-28Z", "trim")
    pen.band("M-3,-62 L19,-62 L20,-48 L15,-49 L16,-36 L12,-38 L9,-25 L4,-38 L0,-36 L1,-49 L-4,-48Z", WHITE)
    studs(pen, [(-9, -20), (-9, -12)])


@part("hips/corsair_coat")
def coat(pen):
    pen.band("M14,0 L21,-2 L34,28 L22,30Z", "main").band("M-19,-3 L-2,2 Q-4,26 -22,46 L-30,32 L-50,36 Q-32,20 -19,-3Z", "main")
    pen.line("M-6,6 Q-8,25 -21,40 L-28,28 L-43,32", "trim", 2.4)


@part("tail/ringed", motion="tail", root=RUMP)
def ringed_tail(pen):
    spine = "M-6,12 C-110,44 -50,-40 -104,-46"
    pen.band(taper(spine, [5, 6, 8, 7]), "skin")
    for t in (0.3, 0.45, 0.6, 0.75, 0.88):
        ring = "M%.1f,%.1f L%.1f,%.1f" % (*bezier(points(spine), t), *bezier(points(spine), t + 0.045))
        pen.fill(taper(ring, [4.5 + t * 2] * 2, steps=1), deep("skin"))
    pen.cel(ellipse(-105, -46, 10, 7.5), "belly")
