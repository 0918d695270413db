"""Doral, the antlered warden of the hanging woods."""

from svg import WHITE, scaled, shifted, taper

from ..kit import BONE, deep, part, shade
from .common_trails import NAPE
from .hero_shapes import bare_face, eyes, feather, jewel, pointing

ANTLER = (
    "M-4,2 C-8,-8 -20,-10 -30,-16 Q-42,-16 -50,-26 Q-40,-22 -34,-24 C-40,-32 -42,-42 -38,-54 C-35,-42 -32,-34 -26,-28 "
    "Q-24,-38 -16,-46 Q-20,-34 -18,-22 L-8,-17 Q-6,-26 2,-32 C-2,-20 4,-10 5,0Z"
)


@part("head/stag_warden", variants=["hurt"])
def head(pen):
    pen.band(shifted(scaled(ANTLER, -0.7, 0.92), 18, -50), shade(BONE))
    pen.band("M-20,-40 C-34,-24 -28,-10 -40,2 L-26,0 L-26,10 L-6,-4 L6,-40Z", "hair")
    bare_face(pen, "stern").line("M-4,-12 L3,-10 M-3,-8 L2,-6.5", WHITE, 1.6)
    eyes(pen, "#4aa82c").band("M-25,-20 C-30,-44 -16,-59 3,-59 C22,-59 31,-46 31,-30 L15,-26 L-5,-31 L-7,-14Z", "main", 0.3)
    pen.shine("M-17,-44 Q-10,-55 2,-55", 1.8, 0.6).band("M-24,-41 L14,-35 L31,-39 L31,-31 L15,-25 L-25,-33Z", "trim")
    for angle in (-104, -70):
        feather(pen, pointing(-12, -28, angle, 36, 50), "cape")
    jewel(pen.band(shifted(ANTLER, -6, -48), BONE), 15, -36, 8)


@part("back/leaf_cloak", motion="cloth", root=NAPE)
def cloak(pen):
    rows = (
        ("cloth", ((-66, -26, -106), (-60, -10, -128), (-44, 0, -150), (-24, 2, -170))),
        ("cape", ((-42, -44, -110), (-38, -32, -134), (-24, -28, -158))),
        ("main", ((-14, -62, -108), (-12, -58, -138))),
    )
    for colour, leaves in rows:
        for x, y, angle in leaves:
            feather(pen, pointing(x, y, angle, 50, 104), colour)


@part("weapon/bough_bow")
def bow(pen):
    pen.line("M-72,-22 L72,-22", deep("glow"), 3.4).line("M-72,-22 L72,-22", "glow", 1.8)
    for side in (-1, 1):
        feather(pen, pointing(38, 0, 128, 26, 44, side), "cape")
        pen.band(scaled(taper("M0,0 C46,14 50,-26 82,-22", [5, 7, 4, 1.5]), side, 1), BONE)
        jewel(pen, 24 * side, 2, 6)
