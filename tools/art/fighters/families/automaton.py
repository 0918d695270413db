"""The three Graviks: a furnace, a clockwork scout and their queen, forged from one set of limbs."""

from svg import INK, WHITE, ellipse, polar, rect

from ..kit import deep, light, part, shade
from .common_trails import SHOULDER_BLADES
from .hero_shapes import SHADOW, WING_SIDES, cog, flame, jewel, lit_eyes, orb, pointing, studs


@part("head/furnace", variants=["hurt"])
def furnace(pen):
    pen.band(rect(-8, -62, 20, 14, 3), "trim").cel("M-25,-4 L-25,-28 C-25,-62 32,-62 32,-28 L32,-4Z", "main")
    pen.shine("M-17,-36 Q-12,-48 0,-49", 2, 0.6).solid(rect(-8, -30, 39, 18, 7), SHADOW)
    lit_eyes(pen).band("M-12,-36 L14,-31 L34,-36 L34,-30 L14,-25 L-12,-30Z", "trim")
    pen.cel("M-16,-13 L35,-13 L32,6 L-10,6Z", "metal")
    for x in (2, 10, 18, 26):
        pen.line(f"M{x},-7 L{x},0", INK, 5.4).line(f"M{x},-7 L{x},0", "glow", 2.8)
    pen.band(cog(-19, -18, 11, 8, 3), "trim").fill(ellipse(-19, -18, 3), INK)
    studs(pen, [(2, -42), (13, -42), (23, -42)], 1.5)


@part("head/clockwork", variants=["hurt"])
def clockwork(pen):
    pen.band("M14,-46 L30,-76 L28,-38Z", "trim")
    pen.cel("M-20,-12 C-30,-40 -14,-57 6,-56 C24,-55 36,-38 34,-20 L24,0 L10,5 L-10,0Z", "metal")
    pen.band("M-18,-46 C-4,-62 22,-60 32,-36 L16,-38 Q2,-50 -18,-46Z", "main")
    pen.solid("M-10,-32 L34,-32 L33,-16 L18,-8 L-8,-14Z", SHADOW)
    pen.cel(ellipse(16, -23, 13), "trim").solid(ellipse(16.5, -23, 9), SHADOW, 1.5)
    if pen.variant:
        pen.rune("M12,-28 L21,-18 M21,-28 L12,-18")
    else:
        pen.glow(17, -23, 20, "glow", 0.7).fill(ellipse(17, -23, 7), "glow").fill(ellipse(18, -23, 3.8), WHITE)
    pen.line("M6,-5 L7,0 M12,-4 L12,1 M18,-4 L17,0", deep("metal"), 1.5)
    pen.band("M-12,-30 L-40,-70 L-24,-22Z", "trim").cel(ellipse(-16, -23, 9), "main").rune(ellipse(-16, -23, 3.4))


@part("head/forge_queen", variants=["hurt"])
def queen(pen):
    for angle, length in ((-74, 52), (50, 44), (-48, 60), (26, 56), (-24, 62), (2, 70)):
        at = pointing(4, -28, angle, length)
        pen.band(at("M-12,-30 L-13,-78 L0,-100 L13,-78 L12,-30Z"), "trim").line(at("M0,-56 L0,-80"), "glow", 2.8)
    pen.cel("M-22,-8 C-32,-36 -18,-56 4,-56 C24,-56 34,-40 30,-16Z", "main")
    pen.cel("M-9,-36 L15,-42 L29,-36 C30,-16 24,-2 14,5 C0,0 -10,-12 -9,-36Z", "metal", 0.15)
    pen.fill("M-7,-29 L13,-22 L8,-13 L-3,-15Z M17,-22 L29,-28 L27,-15 L20,-14Z", SHADOW)
    pen.line("M3,-13 L5,-3 M23,-14 L21,-4 M10,-4 L17,-4", deep("metal"), 1.4)
    lit_eyes(pen).band(cog(-17, -20, 12, 8, 3), "trim").solid(ellipse(-17, -20, 4), "glow", 1.4)
    jewel(pen, 15, -39, 9)


@part("torso/rune_engine")
def engine(pen):
    pen.cel(rect(-14, -26, 30, 33, 6), "under").line("M-13,-12 L15,-12 M-13,-5 L15,-5", light("under", 0.8), 1.6)
    pen.cel("M-20,-18 C-34,-30 -36,-56 -22,-65 L22,-66 C38,-58 38,-32 24,-18 Q2,-12 -20,-18Z", "main")
    pen.band("M-28,-58 L-21,-67 L22,-68 L31,-58 Q2,-52 -28,-58Z", "metal")
    pen.rune("M-6,-36 L-15,-36 L-20,-44 M-4,-27 L-13,-25")
    pen.band(cog(10, -36, 17, 10, 3.5), "trim").solid(ellipse(10, -36, 10), SHADOW, 1.5).glow(10, -36, 22, "glow")
    pen.fill(ellipse(10, -36, 7.5), "glow").fill(ellipse(10.5, -36.5, 4), WHITE)


@part("upper_arm/piston")
def piston(pen):
    pen.band(rect(-6.5, 0, 13, 36, 4), "under").line("M-6,20 L6,20 M-6,25 L6,25", light("under", 0.8), 1.5)
    pen.cel(ellipse(0, -1, 17, 16), "metal").band(cog(0, -1, 10, 8, 2.6), "trim")
    pen.solid(ellipse(0, -1, 3.4), "glow", 1.3)


@part("forearm/piston")
def piston_forearm(pen):
    pen.cel(ellipse(0, 0, 8.5), "trim").cel("M-11,5 L11,5 L15,13 L13,30 L-13,30 L-15,13Z", "main")
    pen.band(rect(-14, 26, 28, 7, 2), "metal").rune("M-5,12 L0,20 L5,12")


@part("thigh/piston")
def piston_thigh(pen):
    pen.band(rect(-7, 0, 14, 46, 5), "under").cel("M-13,-4 Q0,-14 14,-4 L16,14 L10,32 L-9,32 L-15,14Z", "metal")
    studs(pen, [(-5, 24), (6, 24)], 1.5)


@part("shin/piston")
def piston_shin(pen):
    pen.cel("M-10,4 L11,4 L16,36 L-16,36Z", "main").band(rect(-17, 32, 34, 7, 2), "trim").rune("M-4,17 L1,25 L6,17")
    pen.band(cog(2, 0, 12, 8, 3), "trim").fill(ellipse(2, 0, 3), INK)


@part("back/smokestacks", motion="hover", root=SHOULDER_BLADES)
def smokestacks(pen):
    for x, angle, length in ((-30, -34, 62), (-20, -14, 76)):
        at = pointing(x, -38, angle, length, 70)
        flame(pen, pointing(*polar(x, -38, length - 6, angle), angle - 8, 44))
        pen.band(at(rect(-13, -90, 26, 90)), "metal").band(at(rect(-18, -100, 36, 16, 3)), "trim")
        pen.line(at("M-13,-62 L13,-62"))


@part("back/winding_gears", motion="hover", root=SHOULDER_BLADES)
def gears(pen):
    pen.aura_glow(-46, -62, 76, "glow", 0.45)
    for x, y, radius, teeth, colour in ((-72, -22, 22, 8, "metal"), (-44, -66, 42, 12, "trim")):
        pen.band(cog(x, y, radius, teeth, 7), colour).solid(ellipse(x, y, radius * 0.6), shade("under"))
        pen.rune(ellipse(x, y, radius * 0.38))


@part("back/vane_wings", motion="wings", root=SHOULDER_BLADES)
def vane_wings(pen):
    for side in WING_SIDES:
        pen.aura_glow(-70 * side, -56, 70, "glow", 0.4)
        for angle, length in ((-146, 66), (-118, 78), (-90, 84), (-60, 80)):
            at = pointing(-46, -72, angle, length, 74, side)
            pen.band(at("M-6,-18 L-14,-36 L-10,-84 L6,-104 L14,-40 L6,-18Z"), "metal").rune(at("M0,-38 L1,-82"))
        hub = pointing(-46, -72, 0, 100, side=side)
        pen.band(hub("M-4,4 L4,-5 L40,18 L36,28Z"), "main").band(hub(cog(0, 0, 16, 8, 4)), "trim")
        orb(pen, -46 * side, -72, 5.5)
