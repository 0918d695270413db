"""The marks of corruption that turn a hero's look into a shadowed rival's."""

from svg import INK, WHITE, arc, ellipse, polar, polyline, scaled, shifted, taper

from ..kit import deep, light, part, shade
from .common_trails import NAPE, RUMP, SHOULDER_BLADES
from .hero_shapes import SHADOW, WING_SIDES, lit_eyes, mirrored, pointing, ring, shoulder_side

HORN = "#e8dcf0"
SPIKE = "M-15,0 L-9,-46 L-17,-52 L0,-100 L13,-44 L15,0Z"


def dark_shard(pen, at):
    pen.band(at(SPIKE), "main").fill(at("M0,-94 L11,-44 L12,-4 L0,-44Z"), "glow")


@part("head/burning_eyes", variants=["hurt"])
def burning_eyes(pen):
    pen.glow(12, -20, 22, SHADOW, 0.9)
    pen.fill("M-8,-30 L13,-22 Q12,-12 3,-13 Q-6,-14 -8,-30Z M30,-29 L16,-21 Q17,-13 23,-13 Q29,-15 30,-29Z", SHADOW)
    for curve, width in (("M2,-20 C-16,-20 -12,-38 -30,-44", 3.4), ("M0,-18 C-12,-14 -16,-26 -27,-27", 2)):
        pen.fill(taper(curve, [width, width, 0]), "glow")
    lit_eyes(pen.line("M4,-13 L2,-8 L5,-4", "glow", 1.5))


@part("head/fanged_guard")
def fanged_guard(pen):
    pen.band("M-10,-16 L4,-11 L16,-15 L30,-14 L27,-1 L15,10 L-4,3Z", "metal")
    fangs = "M1,-6 L6,-1 L10,-7 L15,0 L20,-7 L23,-2 L26,-8"
    pen.line(fangs, INK, 4.4).line(fangs, "glow", 2)


@part("head/torn_veil")
def torn_veil(pen):
    pen.band("M-10,-15 Q4,-10 16,-15 L29,-13 L27,6 L21,2 L15,15 L9,4 L1,10 L-2,0 L-8,2Z", "main")
    pen.line("M-8,-13 Q4,-8 16,-13 L27,-11", "trim", 2.4).line("M8,-6 L9,2 M20,-7 L21,0", deep("main"), 1.3)


def horn_pair(pen, shape):
    pen.band(shifted(scaled(shape, -0.7, 0.92), 22, -46), shade(HORN)).band(shifted(shape, -12, -44), HORN, 0.35)


@part("head/tall_horns")
def tall_horns(pen):
    horn_pair(pen, "M8,0 C-4,-14 -22,-22 -10,-56 C-40,-30 -28,0 -4,10Z")


@part("head/wide_horns")
def wide_horns(pen):
    horn_pair(pen, "M4,-6 C-16,-6 -36,-10 -38,-42 C-56,-10 -34,14 0,12Z")


@part("head/jagged_horns")
def jagged_horns(pen):
    horn_pair(pen, "M8,0 L-6,-18 L0,-34 L-12,-26 L-20,-54 L-26,-22 L-40,-26 L-22,-6 L-4,10Z")


@part("head_back/broken_halo", motion="hover", root=(0, -40))
def broken_halo(pen):
    pen.aura_glow(0, -42, 74, "glow", 0.45)
    for start, end, radius in ((-122, -62, 52), (-48, -8, 58), (6, 34, 51), (48, 92, 55)):
        ring(pen, polyline(arc(0, -42, radius, start, end, steps=8)), "glow", 4.4)
        middle = (start + end) / 2
        thorn = pointing(*polar(0, -42, radius, middle), middle, 20)("M-24,0 L0,-100 L24,0Z")
        pen.aura(thorn, light("glow", 0.7), deep("glow"), 1.4)


@part("head_back/shard_crown", motion="hover", root=(0, -40))
def shard_crown(pen):
    pen.aura_glow(0, -70, 56, "glow", 0.5)
    for angle, length in ((-78, 26), (-48, 32), (-18, 38), (12, 38), (42, 28)):
        dark_shard(pen, pointing(*polar(2, -34, 42, angle), angle, length, 50))


@part("back/dark_shards", motion="wings", root=SHOULDER_BLADES)
def dark_shards(pen):
    for side in WING_SIDES:
        pen.aura_glow(-70 * side, -56, 76, "glow", 0.45)
        for angle, length in ((-128, 62), (-96, 80), (-62, 94)):
            dark_shard(pen, pointing(*polar(-12, -48, 34, angle), angle, length, 104, side))


@part("back/torn_wings", motion="wings", root=SHOULDER_BLADES)
def torn_wings(pen):
    membrane = "M-10,-48 L-56,-108 L-122,-74 L-100,-70 L-112,-40 L-88,-54 L-86,-18 L-70,-46 L-52,-8 L-44,-38 L-14,-20Z"
    for side in WING_SIDES:
        at = mirrored(side)
        pen.band(at(membrane), "cape", 0.35).fill(at("M-78,-80 L-90,-66 L-76,-70Z M-50,-68 L-54,-50 L-44,-58Z"), INK)
        pen.line(at("M-56,-104 L-110,-43 M-56,-104 L-85,-22 M-56,-104 L-52,-12"), deep("cape"), 2.2)
        pen.band(at("M-8,-42 L-57,-99 L-128,-70 L-64,-112 L-54,-130 L-50,-110 L-6,-56Z"), "main")


@part("back/smouldering_rags", motion="cloth", root=NAPE)
def smouldering_rags(pen):
    hem = "L-98,-10 L-116,16 L-80,6 L-88,42 L-56,20 L-52,58 L-32,30 L-18,56"
    pen.aura_glow(-66, 6, 74, "glow", 0.4).band(f"M20,-62 L-22,-66 C-60,-64 -80,-26 -128,-22 {hem} L16,4Z", "cape", 0.2)
    pen.fill("M-30,-46 Q-52,-12 -78,4 Q-46,-4 -30,-46Z M-66,-26 L-82,-14 L-66,-17Z", INK, 0.45)
    pen.line(scaled(f"M-128,-22 {hem}", 0.93, about=(-40, -30)), "glow", 2.4)


@part("back/tendrils", motion="tail", root=SHOULDER_BLADES)
def tendrils(pen):
    pen.aura_glow(-64, -50, 80, "glow", 0.4)
    for curve in ("M-10,-30 C-60,-20 -50,40 -108,26", "M-10,-40 C-70,-60 -80,6 -126,-40", "M-10,-50 C-100,-56 -46,-116 -100,-128"):
        pen.band(taper(curve, [9, 11, 7, 0.4]), "cape").fill(taper(curve, [0, 1, 4, 0]), "glow")


@part("tail/barbed", motion="tail", root=RUMP)
def barbed(pen):
    pen.band(taper("M-6,12 C-50,56 -108,44 -96,-6", [6, 6, 4, 3]), "main")
    pen.aura_glow(-94, -16, 30).solid(pointing(-97, 0, 12, 34)("M0,0 L-40,8 L0,-100 L40,8Z"), "glow")


@part("torso/heart_crack")
def heart_crack(pen):
    # The haze keeps a dark rival apart from a dark arena.
    pen.aura_glow(0, -10, 112, "glow", 0.6)
    pen.glow(9, -36, 22, "glow", 0.7)
    pen.rune("M-14,-48 L-4,-40 L2,-43 L9,-36 L17,-42 L26,-38 M9,-36 L3,-27 L10,-21 L6,-12")
    pen.solid("M9,-45 L15,-36 L9,-27 L3,-36Z", "glow", 1.5).fill(ellipse(9, -36, 2.4, 4), WHITE)


@part("upper_arm/thorns", variants=["far"])
def thorns(pen):
    for x, angle, length in ((-8, -84, 28), (-3, -42, 38)):
        dark_shard(pen, pointing(x, -2, angle, length, 44, shoulder_side(pen)))
    pen.cel("M-17,8 C-20,-20 20,-20 18,8 L8,10 L0,19 L-7,10Z", "metal")
    pen.line("M-14,5 L-5,7 L0,14 L6,7 L15,5", "trim", 2.2)
