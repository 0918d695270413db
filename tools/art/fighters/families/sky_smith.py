"""Grumbo, the smith who flies under a balloon."""

from svg import INK, WHITE, ellipse, rect, scaled, star

from ..kit import deep, light, part
from .common_body import TORSO
from .hero_shapes import bare_face, eyes, orb, studs


@part("head/sky_smith", variants=["hurt"])
def head(pen):
    eyes(bare_face(pen, "stern"), "#2a8cd8")
    for x, y in ((3, 16), (22, 14)):
        pen.band(f"M{x - 6},{y} L{x + 6},{y} Q{x + 10},{y + 14} {x},{y + 23} Q{x - 9},{y + 14} {x - 6},{y}Z", "hair")
    pen.band("M-22,-32 L-10,-30 Q-8,-12 6,-11 L30,-16 C38,-2 32,12 26,18 L13,12 L2,20 C-16,12 -28,-6 -22,-32Z", "hair")
    pen.band(rect(-4, 16, 14, 6, 2), "trim").band(rect(15, 14, 14, 6, 2), "trim")
    pen.line("M-14,-10 Q-11,2 -4,8", deep("hair"), 1.4)
    pen.solid(ellipse(17, -2, 7, 8 if pen.variant else 4.4), "#7a2040", 1.4)
    pen.band("M17,-13 C6,-15 2,-6 -8,-9 C-4,4 12,-1 17,-5 C22,-1 36,2 39,-11 C31,-7 26,-15 17,-13Z", light("hair", 0.4))
    pen.cel(ellipse(18, -14, 5.4, 4.4), "skin").cel("M-24,-34 C-26,-66 30,-66 30,-34Z", "metal")
    pen.shine("M-16,-44 Q-10,-54 0,-55", 1.8)
    pen.band("M-29,-38 Q4,-42 36,-38 L38,-31 Q4,-34 -30,-29Z", "trim")
    pen.band("M-6,-32 L12,-27 L11,-23 L-7,-26Z M18,-27 L30,-32 L31,-27 L19,-23Z", "hair")
    orb(pen.cel(ellipse(17, -49, 11), "trim"), 18, -49, 7)
    studs(pen, [(-20, -35), (-10, -36), (0, -36)], 1.2, "metal")


@part("torso/smith_apron")
def apron(pen):
    pen.cel(TORSO, "main").band("M-14,-64 L-8,-65 L-4,-44 L-10,-44Z M20,-62 L25,-60 L25,-44 L20,-44Z", "brace")
    pen.cel("M-12,-46 L27,-46 Q27,-18 19,6 L-15,6Z", "brace").line("M-9,-42 L-11,2", light("brace", 0.8), 1.1)
    studs(pen, [(-7, -42), (22, -42)], 2)


@part("hips/smith_apron")
def apron_skirt(pen):
    pen.band("M-13,2 L20,2 L24,38 Q4,46 -15,38Z", "brace").solid(rect(-5, 16, 19, 15, 3), light("brace", 0.3), 1.4)


@part("back/balloon", motion="hover", root=(-20, -50))
def balloon(pen):
    envelope = "M-62,-76 C-106,-96 -104,-150 -62,-150 C-20,-150 -18,-96 -62,-76Z"
    pen.solid("M-84,-94 L-30,-38 L-28,-40Z M-42,-92 L-28,-40 L-26,-42Z", "brace", 1.2).cel(envelope, "cloth")
    pen.solid(scaled(envelope, 0.62, 1, (-62, 0)), "belly", 1.4)
    pen.solid(scaled(envelope, 0.24, 1, (-62, 0)), "cloth", 1.4)
    pen.band(rect(-71, -83, 18, 8, 3), "trim").shine("M-50,-143 Q-38,-139 -35,-126", 1.8)
    pen.cel(rect(-52, -62, 26, 46, 9), "metal").line("M-51,-50 L-28,-50 M-51,-28 L-28,-28", "trim", 3)


@part("weapon/forge_hammer")
def hammer(pen):
    pen.solid(rect(-24, -3.4, 80, 6.8, 3), "brace").cel(ellipse(-24, 0, 4.6), "trim")
    pen.cel(rect(42, -22, 28, 44, 3), "metal")
    pen.band(rect(39, -29, 34, 9, 3), "trim").band(rect(39, 20, 34, 9, 3), "trim")
    pen.line("M26,-3 L29,3 M32,-3 L35,3", INK, 1.2)
    pen.glow(56, 0, 18, "glow").solid(star(56, 0, 11, 4.5), "glow", 1.3).fill(star(56, 0, 6, 2), WHITE)
