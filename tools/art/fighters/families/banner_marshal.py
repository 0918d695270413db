"""RuvakLon, the marshal who carries his army's pennants on his back."""

from svg import INK, WHITE, ellipse, rect, star

from ..kit import STEEL, deep, part
from .hero_shapes import bare_face, eyes, jewel, pointing, studs


@part("head/banner_marshal", variants=["hurt"])
def head(pen):
    pen.band("M-22,-52 C-26,-84 16,-92 36,-66 L22,-48Z", "cloth")
    pen.line("M-12,-56 L-15,-70 M-2,-58 L-2,-77 M8,-58 L11,-77 M17,-55 L24,-70", deep("cloth"), 1.4)
    eyes(bare_face(pen, "stern"), "#e07a1c").line("M0,-29 L3,-26 M5,-13 L7,-10", "#b0483c", 1.6)
    pen.band("M-6,-10 L4,-2 L13,0 L26,-8 L24,3 L14,11 L-2,4Z", "trim")
    pen.cel("M-24,-30 C-26,-50 -14,-61 3,-61 C20,-61 30,-50 30,-33Z", "metal")
    pen.shine("M-16,-46 Q-10,-56 2,-56", 1.8, 0.6)
    pen.band("M-25,-36 L-6,-34 L-5,-14 L0,4 L-36,0 Q-26,-14 -25,-36Z", "main")
    pen.line("M-27,-20 L-7,-19 M-31,-8 L-5,-6", "trim", 2)
    pen.band("M-26,-41 L14,-38 L31,-42 L39,-31 L15,-27 L-26,-32Z", "trim")
    studs(pen, [(-18, -36), (-8, -35)], 1.3, "metal")
    jewel(pen.band("M15,-30 L5,-46 L15,-60 L24,-46Z", "trim"), 15, -45, 7)


@part("back/pennants", motion="cloth", root=(-14, -40))
def pennants(pen):
    for angle, length in ((-62, 96), (-38, 112), (-16, 122)):
        at = pointing(-12, -34, angle, length)
        pen.band(at("M0,-96 C-14,-92 -28,-96 -48,-96 L-35,-84 L-48,-70 C-30,-70 -16,-64 0,-66Z"), "cape", 0.15)
        pen.fill(at(star(-17, -81, 9, 4)), "trim").solid(at(rect(-1.8, -100, 3.6, 100)), "brace", 1.5)
        pen.band(at("M0,-114 L4.5,-101 L0,-96 L-4.5,-101Z"), "trim")


@part("weapon/marshal_glaive")
def glaive(pen):
    pen.solid(rect(-60, -3, 126, 6, 3), "main").band("M-58,-5 L-72,0 L-58,5Z", "trim")
    pen.band("M58,0 C52,-12 40,-18 30,-16 C38,-10 40,-2 58,0Z", "cloth")
    pen.band("M64,-5 L82,-6 L88,-14 L94,-7 Q114,-8 130,-20 C126,10 96,20 64,8Z", STEEL)
    pen.shine("M72,6 Q106,14 124,-10", 2, 1, WHITE)
    pen.cel(ellipse(63, 1, 6, 11), "trim").fill(ellipse(63, 1, 2), INK)
