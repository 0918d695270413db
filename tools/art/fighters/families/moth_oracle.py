"""Orvine, the lantern-bearing oracle with a moth's wings."""

from svg import WHITE, ellipse, rect, scaled, taper

from ..kit import deep, light, part
from .common_trails import SHOULDER_BLADES
from .hero_shapes import WING_SIDES, bare_face, eyes, jewel, mirrored, pointing


def antenna(pen, at):
    pen.band(at("M0,-26 C-26,-44 -26,-84 -16,-104 C10,-90 24,-56 0,-26Z"), "trim")
    pen.solid(at(taper("M0,0 Q4,-50 -14,-96", [3, 2, 1])), "trim", 1)
    pen.line(at("M0,-42 L-14,-54 M-2,-56 L-18,-68 M-6,-70 L-19,-82 M0,-42 L9,-58 M-2,-56 L5,-72"), deep("trim"), 1.1)


@part("head/moth_oracle", variants=["hurt"])
def head(pen):
    antenna(pen, pointing(-16, -50, -24, 48, side=-1))
    pen.cel("M-28,0 C-38,-30 -24,-60 3,-60 C28,-60 38,-36 33,-4 Q26,2 20,-2 L-8,4 Q-20,8 -28,0Z", "hair")
    bare_face(pen, "smile", "#b0305c").fill(ellipse(-2, -10, 4.5, 2.6), "#ff6f8e", 0.4)
    eyes(pen, "#d838a8", lashes=True)
    fringe = "M-22,-40 C-14,-62 26,-62 32,-30 L18,-31 L15,-37 L12,-31 L-7,-30 Q-9,-10 -3,3 C-20,0 -24,-20 -22,-40Z"
    pen.band(fringe, "hair").shine("M-14,-46 Q-4,-56 8,-54", 2)
    pen.line("M-22,-36 Q0,-46 15,-41 Q24,-45 30,-40", "trim", 2.8)
    antenna(pen, pointing(4, -48, -20, 52))
    jewel(pen, 15, -41, 6)


@part("back/oracle_wings", motion="wings", root=SHOULDER_BLADES)
def wings(pen):
    fore = "M-8,-52 C-30,-96 -82,-122 -118,-112 C-124,-80 -108,-50 -84,-40 Q-46,-36 -8,-44Z"
    hind = (
        "M-8,-44 C-44,-48 -94,-44 -92,-16 C-90,0 -78,6 -78,20 Q-80,34 -92,44 C-64,42 -62,18 -50,8 "
        "C-30,0 -14,-22 -8,-44Z"
    )
    for side in WING_SIDES:
        at = mirrored(side)
        for wing, spot in ((hind, ellipse(-64, -18, 9)), (fore, ellipse(-84, -80, 15))):
            pen.band(at(wing), "cloth", 0.15).fill(at(scaled(wing, 0.86, about=(-22, -48))), "cape")
            pen.solid(at(spot), "trim", 1.5)
        pen.fill(at(ellipse(-84, -80, 10) + ellipse(-64, -18, 5)), "under").fill(at(ellipse(-82, -83, 4)), "glow")
        pen.line(at("M-14,-50 L-66,-72 M-14,-48 Q-50,-52 -82,-52 M-16,-56 Q-44,-86 -72,-99 M-14,-42 L-54,-22"), deep("cape"), 1.2)


@part("weapon/lantern_crook")
def lantern(pen):
    pen.solid(rect(-52, -2.6, 132, 5.2, 2.6), light("trim", 0.6))
    pen.band(taper("M76,0 C116,-4 116,38 92,34", [3, 3.4, 2.4]), "trim")
    pen.aura_glow(68, 36, 48, "glow", 0.9).band("M94,34 L82,24 L82,46Z", "trim")
    pen.solid("M82,26 L68,21 L54,28 L54,43 L68,50 L82,44Z", "glow")
    pen.fill(ellipse(68, 35.5, 9, 7), WHITE).line("M82,31 L54,32 M82,39 L54,39", deep("trim"), 1.2)
    pen.band("M55,27 L44,36 L55,44Z", "trim")
