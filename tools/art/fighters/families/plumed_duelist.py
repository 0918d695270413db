"""Dasso, the duelist in the plumed hat."""

from svg import INK, WHITE, ellipse, rect

from ..kit import STEEL, deep, part, shade
from .hero_shapes import bare_face, eyes, jewel


@part("head/plumed_duelist", variants=["hurt"])
def head(pen):
    pen.band("M-20,-40 C-32,-28 -26,-18 -36,-8 Q-28,-6 -25,-10 Q-26,0 -32,4 C-16,8 -4,-4 0,-20 L10,-40Z", "hair")
    bare_face(pen, "smirk").band("M9,0 L18,-1 L15,11Z", "hair")
    pen.band("M-16,-30 L14,-28 L32,-31 L29,-15 L22,-12 L15,-17 L4,-11 L-8,-15Z", "cape")
    eyes(pen, "#d88a1c").band("M-20,-38 L-4,-36 Q-12,-26 -9,-10 Q-22,-20 -20,-38Z", "hair")
    pen.cel("M-22,-42 C-24,-60 -16,-70 0,-72 C16,-72 22,-62 25,-46Z", "main")
    pen.band("M-23,-52 Q2,-50 22,-60 L25,-48 L-22,-40Z", "under")
    pen.band("M-50,-28 C-38,-48 -8,-44 14,-50 Q38,-58 54,-54 C46,-36 24,-34 4,-34 C-14,-34 -30,-24 -50,-28Z", "main")
    pen.line("M-45,-30 C-30,-28 -14,-37 4,-37 C24,-37 42,-39 50,-52", "trim", 2.4)
    jewel(pen.cel(ellipse(-10, -52, 7), "trim"), -10, -52, 4.5)


@part("head_back/duelist_plume", motion="cloth", root=(-12, -52))
def plume(pen):
    shape = (
        "M-8,-52 C-6,-88 -44,-100 -70,-82 C-84,-72 -90,-58 -86,-42 L-78,-54 L-73,-44 L-66,-59 L-58,-49 L-53,-62 "
        "L-43,-51 L-39,-60 L-26,-46Z"
    )
    pen.band(shape, "belly", 0.3).line("M-14,-56 C-26,-82 -62,-84 -79,-60", deep("belly"), 1.4)


@part("torso/jabot")
def jabot(pen):
    pen.band("M0,-50 L19,-50 L20,-38 L14,-40 L10,-32 L5,-40 L-1,-38Z", shade("belly"))
    pen.band("M-4,-62 L22,-62 L23,-48 L16,-50 L10,-43 L4,-50 L-4,-48Z", "belly")


@part("weapon/swept_rapier")
def rapier(pen):
    pen.solid("M18,-3.6 L100,-2.2 L118,0 L100,2.2 L18,3.6Z", STEEL, 1.6).line("M26,-1 L104,-.4", WHITE, 1.4)
    pen.solid(rect(-20, -3, 40, 6, 3), "under").cel(ellipse(-21, 0, 4.5), "trim")
    pen.band("M14,-20 L19,-21 L19,21 L14,20Z", "trim").band("M17,-14 C34,-12 34,12 17,14Z", "trim")
    pen.line("M21,-8 Q27,0 21,8", INK, 1.2)
