"""Fenlo, the trickster in the fox's mask."""

from svg import INK, WHITE, ellipse, polygon, rect, scaled

from ..kit import deep, part, shade
from .common_trails import RUMP
from .hero_shapes import eyes, flame, pointing


@part("head/fox_mask", variants=["hurt"])
def head(pen):
    pen.band("M6,-54 L-26,-56 L-22,-48 Q-36,-46 -46,-34 L-32,-32 Q-42,-22 -44,-10 L-28,-16 L-30,2 L-10,-4 L10,-10Z", "hair")
    pen.cel("M-10,-20 L24,-14 C22,-2 16,4 10,3 C0,1 -10,-6 -10,-20Z", "skin", 0.1)
    pen.band("M12,-48 Q18,-66 30,-78 Q36,-58 29,-38Z", "belly").fill("M20,-49 L29,-68 L29,-46Z", "cloth")
    mask = (
        "M-13,-38 Q-20,-60 -13,-82 Q2,-70 7,-53 C22,-54 30,-44 30,-28 Q33,-17 44,-13 C40,-3 26,-4 14,-5 "
        "Q-4,-4 -19,-16 L-12,-20Z"
    )
    pen.band(mask, "belly", 0.18).fill("M-9,-46 Q-13,-58 -10,-72 Q-1,-62 1,-50Z", "cloth")
    pen.fill("M-11,-33 Q4,-31 13,-21 Q0,-6 -11,-33Z M17,-21 L29,-32 Q30,-12 17,-21Z M15,-45 Q22,-36 16,-29 Q9,-35 15,-45Z", "cloth")
    eyes(pen, "trim").line("M-10,-14 L0,-11 M-5,-9 L3,-8", "cloth", 2).line("M14,-11 Q24,-6 36,-9")
    pen.solid(ellipse(42, -14, 3.4, 2.8), INK, 1).cel(ellipse(-18, -26, 4.6), "trim")


@part("tail/fox_brushes", motion="tail", root=RUMP)
def brushes(pen):
    for angle, length, colour in ((-132, 88, shade("hair")), (-54, 108, shade("hair")), (-92, 106, "hair")):
        at = pointing(-6, 10, angle, length)
        pen.band(at("M-4,0 C-10,-24 -28,-46 -20,-70 C-14,-86 2,-88 8,-108 C20,-92 26,-68 18,-46 C12,-28 6,-16 4,0Z"), colour)
        pen.fill(at("M-19,-69 C-13,-85 3,-87 8,-105 C16,-94 21,-80 20,-68 L12,-76 L7,-63 L-1,-74 L-10,-62 L-12,-73Z"), "belly")


@part("back/wisps", motion="hover", root=(0, -50))
def wisps(pen):
    for x, y, size in ((-68, -92, 36), (62, -84, 28)):
        flame(pen.aura_glow(x, y - 12, size), pointing(x, y, 0, size, size * 1.2))


@part("weapon/ring_blade")
def ring_blade(pen):
    for side in (-1, 1):
        pen.band(scaled("M0,-6 C20,-8 30,8 22,28 L34,26 C26,44 8,48 0,44 L0,36 C22,34 22,2 0,2Z", side, 1), "metal")
        pen.line(scaled("M20,32 Q12,41 2,41", side, 1), "glow", 2.2)
    pen.solid(rect(-18, -6, 36, 9, 4), "cloth").solid(polygon([(0, 33), (6, 41), (0, 54), (-6, 41)]), "trim", 1.6)
    pen.line("M-16,-4 L-16,1 M16,-4 L16,1", deep("cloth"), 1.2).fill(ellipse(1, 41, 1.6), WHITE)
