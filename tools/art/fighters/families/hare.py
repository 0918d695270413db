"""The hare courier, all goggles and hind legs."""

from svg import INK, WHITE, ellipse, rect, turned

from ..kit import LEATHER, deep, light, part
from .common_beasts import TONGUE, eyes, is_hurt, puff, studs, yelp
from .common_trails import RUMP


@part("head/hare", variants=["hurt"])
def head(pen):
    pen.band("M-23,-24 C-24,-44 -10,-53 4,-53 C20,-53 27,-40 28,-26 C38,-18 33,3 8,3 Q-8,3 -16,-2 L-28,-2 L-23,-9 L-31,-14Z", "skin")
    pen.fill("M2,-8 C4,-16 14,-15 19,-21 C26,-17 32,-18 31,-11 C28,4 4,5 2,-8Z", "belly")
    pen.band("M-26,-16 C-32,-62 28,-66 29,-36 L-8,-35 L-11,-14 Q-20,-8 -26,-16Z", LEATHER).line("M-26,-35 L-4,-44", INK, 5)
    for x, width in ((22, 7), (4, 9.5)):
        pen.cel(ellipse(x, -45, width, 9), "trim").solid(ellipse(x + 0.5, -45, width - 3.2, 5.8), "glow", 1.3)
        pen.line(f"M{x - 1},-43 L{x + 2},-48", WHITE, 1.8)
    studs(pen, [(-18, -20)], 2.2)
    eyes(pen, (4, -23, 7, 7), (23, -25, 4, 6), iris="#e0336e")
    if is_hurt(pen):
        yelp(pen, 18, -4, 7.5, 7)
    pen.solid("M15,-10 L15,-2 L23,-2 L23,-10Z", WHITE, 1.3).line("M19,-10 L19,-2", INK, 1).solid("M15,-17 L23,-17 L19,-13Z", TONGUE, 1.2)
    pen.line("M6,-13 Q13,-6 19,-11 Q23,-7 28,-11")


@part("head_back/hare_ears", motion="tail", root=(-4, -48))
def ears(pen):
    pen.band("M4,-48 C-10,-64 -18,-88 -14,-112 C10,-98 22,-70 17,-46Z", "skin", 0.4).fill("M-14,-111 Q-2,-104 5,-92 L-5,-95 L-13,-88Z", deep("skin"))
    pen.band("M-14,-42 C-38,-48 -60,-68 -66,-94 C-34,-90 -8,-72 0,-50Z", "skin").fill("M-13,-50 C-30,-56 -44,-68 -51,-82 C-32,-77 -16,-64 -13,-50Z", "#ff9ab8")


@part("hips/post_bag")
def post_bag(pen):
    pen.solid(turned(rect(-34, -8, 20, 16), -18, (-24, 0)), WHITE, 1.5).fill(ellipse(-25, -2, 2.6), "#ea2f4c")
    pen.cel(rect(-38, 2, 30, 24, 6), LEATHER).cel("M-39,1 L-7,1 L-8,12 L-23,18 L-38,12Z", light(LEATHER, 0.3))
    studs(pen, [(-23, 13)], 2.2)


@part("foot/hare")
def long_foot(pen):
    pen.band("M-9,-4 C-6,-9 8,-9 10,-3 C16,4 28,0 40,3 C54,7 53,22 42,23 L-8,21 C-15,18 -13,6 -9,-4Z", "belly", 0.35)
    pen.line("M39,10 L49,10 M38,17 L48,17").cel("M8,-1 L21,2 L19,22 L5,22Z", "brace").line("M14,1 L12,21", deep("brace"), 1.2)


@part("tail/cotton", motion="tail", root=RUMP)
def cotton_tail(pen):
    pen.band(puff(-40, 22, 11, 11, 7), "belly")
