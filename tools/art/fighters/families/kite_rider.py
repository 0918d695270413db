"""Zuvan, the goggled kite rider."""

from svg import INK, WHITE, ellipse, rect

from ..kit import deep, light, part
from .common_trails import SHOULDER_BLADES
from .hero_shapes import WING_SIDES, bare_face, eyes, mirrored, studs


@part("head/kite_rider", variants=["hurt"])
def head(pen):
    pen.band("M-18,-30 L-38,-26 L-28,-19 L-35,-9 L-12,-8Z", "hair")
    eyes(bare_face(pen, "grin"), "#2fa85a")
    pen.band("M-25,-16 C-32,-42 -18,-60 3,-60 C20,-60 30,-48 30,-34 L-4,-33 C-8,-22 -5,-8 -7,6 C-18,8 -23,-4 -25,-16Z", "brace", 0.3)
    pen.line("M-20,-46 Q-12,-56 0,-56", light("brace", 0.7), 1.8)
    pen.band("M-6,-37 L30,-37 L36,-28 L25,-31 L17,-26 L13,-32 L3,-29 L-6,-28Z", "hair")
    pen.band("M-27,-37 L0,-50 L2,-41 L-27,-28Z", "under").cel(ellipse(-15, -19, 6.5), "trim")
    pen.fill(ellipse(-15, -19, 2.2), INK)
    for x, width in ((26, 8.5), (6, 11.5)):
        pen.cel(ellipse(x, -47, width, 11.5), "trim").solid(ellipse(x + 0.6, -47, width - 3.6, 7.8), "glow", 1.6)
        pen.line(f"M{x - 2},-46 L{x + 3},-51", WHITE, 2.2)


@part("back/kite_wings", motion="wings", root=SHOULDER_BLADES)
def wings(pen):
    for side in WING_SIDES:
        at = mirrored(side)
        pen.band(at("M-8,-56 L-122,-108 Q-108,-84 -116,-62 Q-96,-52 -92,-26 Q-72,-30 -54,-10 L-8,-36Z"), "belly", 0.15)
        pen.fill(at("M-96,-96 L-121,-107 Q-107,-84 -115,-62 Q-95,-52 -91,-27 Q-72,-31 -54,-11 L-44,-17 Q-88,-44 -96,-96Z"), "cloth")
        pen.line(at("M-88,-91 Q-80,-46 -38,-21"), "main", 4)
        pen.line(at("M-10,-50 L-115,-62 M-10,-48 L-92,-27 M-10,-46 L-54,-11"), deep("brace"), 2)
        pen.band(at("M-6,-60 L-126,-113 L-128,-107 L-8,-51Z"), "brace").cel(at(ellipse(-127, -110, 5)), "trim")


@part("torso/flight_harness")
def harness(pen):
    pen.band("M-22,-60 L-13,-63 L22,-14 L17,-6Z", "brace").band("M29,-57 L22,-62 L-19,-16 L-15,-8Z", "brace")
    pen.cel(ellipse(5, -35, 9), "trim").solid(ellipse(5, -35, 5), "glow", 1.4).line("M5,-35 L8,-38", INK, 1.4)


@part("hips/satchel")
def satchel(pen):
    pen.cel(rect(-29, 2, 20, 20, 5), "brace").band("M-30,2 L-8,2 L-9,12 L-19,15 L-29,12Z", light("brace", 0.5))
    studs(pen, [(-19, 11)])
