"""Hesker, the huntress of the frozen heights."""

from svg import WHITE, ellipse, polar, polyline, rect

from ..kit import deep, part
from .common_body import TORSO
from .hero_shapes import crystal, eyes, mouth, pointing, ring, scalloped, studs


@part("head/frost_huntress", variants=["hurt"])
def head(pen):
    for x, angle, length in ((-14, -36, 30), (16, 24, 26), (0, -6, 38)):
        crystal(pen, pointing(x, -52, angle, length, 44))
    pen.cel("M-28,-4 C-42,-30 -28,-62 2,-62 C26,-62 36,-40 30,-10Z", "main")
    pen.band(scalloped(7, -23, 31, 32, 13), "belly")
    pen.solid(ellipse(8, -22, 23, 24), "hair")
    pen.cel("M-10,-34 L28,-34 C30,-24 28,-14 24,-7 C20,0 16,3 11,2 C0,0 -11,-8 -10,-22Z", "skin", 0.1)
    pen.line("M-4,-12 L2,-10 M23,-11 L26,-12", deep("glow"), 2)
    eyes(mouth(pen, "smirk", "#8a2c54"), "#18a8f0", lashes=True)
    pen.band("M-14,-20 C-16,-50 26,-54 31,-27 Q20,-30 14,-38 Q6,-27 -7,-28 L-9,-10Z", "hair")
    for x, y in ((-11, -4), (-12, 6), (-11, 15)):
        pen.cel(ellipse(x, y, 5.5, 6.5), "hair")
    pen.band("M-15,21 L-7,21 L-10,33Z", "hair").band(rect(-16, 19, 10, 4, 2), "cloth")


@part("torso/parka")
def parka(pen):
    pen.cel(TORSO, "main").band("M4,-60 L16,-60 L13,6 L2,7Z", "belly")
    pen.line("M-26,-30 L-19,-37 L-12,-29 L-5,-36 L1,-29 M17,-29 L23,-36 L29,-31", "cloth", 3)
    studs(pen, [(9, -40), (9, -28), (8, -16)], 2)


@part("hips/fur_hem")
def fur_hem(pen):
    pen.cel("M-19,-2 L21,-2 L32,24 Q0,34 -30,24Z", "main").band(scalloped(1, 27, 33, 7, 14, 1.3), "belly")
    pen.line("M8,6 L9,20", deep("main"))


@part("back/snow_star", motion="hover", root=(-30, -54))
def snow_star(pen):
    x, y = -46, -62
    pen.aura_glow(x, y, 86, "glow", 0.5)
    for angle in range(15, 360, 60):
        ring(pen, polyline([(x, y), polar(x, y, 54, angle)]), "glow", 5)
        ring(pen, polyline([polar(x, y, 48, angle - 17), polar(x, y, 34, angle), polar(x, y, 48, angle + 17)]), "glow")
        tip = pointing(*polar(x, y, 50, angle), angle, 24)("M0,0 L-30,-40 L0,-100 L30,-40Z")
        pen.aura(tip, WHITE, deep("glow"), 1.6)


@part("weapon/ice_harpoon")
def harpoon(pen):
    pen.solid(rect(-56, -3, 126, 6, 3), "belly").aura_glow(92, 0, 46)
    for x, angle, length, width in ((-52, -90, 22, 36), (74, 44, 28, 36), (74, 136, 28, 36), (70, 90, 58, 66)):
        crystal(pen, pointing(x, 0, angle, length, width))
    pen.band(rect(62, -6, 11, 12, 3), "cloth")
