"""Quarn, the fire knight in the drake's helm."""

from svg import INK, WHITE, ellipse, rect, scaled, taper

from ..kit import BONE, deep, light, part, shade
from .common_trails import NAPE, RUMP, SHOULDER_BLADES
from .hero_shapes import WING_SIDES, bare_face, eyes, flame, mirrored, orb, pointing, visor


def drake_skull(pen, horn, colour):
    """The wearer looks out of the beast's open jaws."""
    sweep = "M2,-48 C-8,-62 -26,-58 -38,-68 Q-44,-74 -44,-84 C-56,-62 -36,-46 -12,-38Z"
    pen.band(scaled(sweep, horn * 0.7, horn * 1.1, (18, -46)), shade(colour))
    pen.band("M-20,-34 L-44,-32 L-32,-23 L-42,-12 L-26,-11 L-30,2 L-12,-4Z", "trim")
    pen.solid("M6,-34 L9,-27 L13,-34 M20,-34 L24,-27 L27,-35 M34,-36 L39,-26 L42,-37", WHITE, 1.3)
    skull = (
        "M-24,-10 C-32,-44 -16,-61 4,-60 C16,-60 22,-53 30,-51 L38,-56 L41,-49 C48,-46 48,-38 45,-35 L-5,-32 "
        "Q-10,-16 -2,-5 L12,2 L10,7 C-6,7 -20,2 -24,-10Z"
    )
    pen.band(skull, "main", 0.3).shine("M20,-49 Q30,-46 40,-45", 1.3, 0.6).fill(ellipse(41, -41, 1.8, 1.3), INK)
    pen.solid("M3,-50 L19,-44 L8,-40Z", "glow", 1.5).line("M-21,-26 L-10,-24 M-20,-14 L-9,-14", deep("main"), 1.4)
    pen.band(scaled(sweep, horn, about=(-6, -44)), colour)


@part("head/drake_hood", variants=["hurt"])
def hood(pen):
    drake_skull(eyes(bare_face(pen, "smirk"), "#f08a14"), 0.72, BONE)


def jaw_guard(pen):
    pen.band("M-8,-14 L6,-11 L16,-15 L29,-12 L26,-2 L16,8 L-4,3Z", "belly")
    return pen.line("M16,-14 L16,7 M8,-7 L9,-1 M2,-8 L3,-3 M22,-8 L21,-2", deep("belly"), 1.4)


@part("head/drake_helm", variants=["hurt"])
def helm(pen):
    drake_skull(jaw_guard(eyes(bare_face(pen, "stern"), "#f08a14")), 1, BONE)


@part("head/drake_crown", variants=["hurt"])
def crown(pen):
    pen.band("M-2,-56 L0,-78 L10,-64 L18,-76 L22,-52Z", "trim")
    drake_skull(jaw_guard(visor(pen)), 1.25, "trim")


@part("head_back/fire_mane", motion="cloth", root=(-8, -36))
def mane(pen):
    pen.aura_glow(-16, -50, 70)
    for angle, length in ((-92, 70), (-14, 76), (-52, 86)):
        flame(pen, pointing(-4, -34, angle, length))


@part("back/fire_mantle", motion="cloth", root=NAPE)
def mantle(pen):
    for angle, length in ((-128, 100), (-66, 92), (-96, 122)):
        flame(pen, pointing(-12, -52, angle, length, 74))


@part("tail/drake_mail", motion="tail", root=RUMP)
def tail(pen):
    pen.band(pointing(-97, 14, -12, 38)("M0,0 L-36,-8 L-16,-40 L0,-100 L16,-40 L36,-8Z"), "trim")
    pen.band(taper("M-6,12 C-40,52 -86,52 -98,8", [10, 9, 6, 3]), "main")
    pen.line("M-31,25 L-39,38 M-50,33 L-53,46 M-68,33 L-72,43 M-83,25 L-89,31", "trim", 2.8)


def wing_pair(pen, size):
    membrane = "M-10,-48 L-50,-104 C-84,-106 -110,-84 -122,-52 Q-100,-62 -94,-32 Q-72,-46 -60,-16 Q-40,-34 -14,-18Z"
    arm = "M-10,-42 L-52,-95 C-82,-98 -106,-80 -124,-48 C-116,-88 -88,-110 -56,-108 L-44,-124 L-44,-104 L-6,-56Z"
    for side in WING_SIDES:

        def at(shape):
            return mirrored(side)(scaled(shape, size, about=SHOULDER_BLADES))

        pen.band(at(membrane), "cape", 0.35)
        pen.line(at("M-52,-100 Q-86,-72 -94,-34 M-52,-100 Q-62,-56 -60,-18"), shade("main"), 3)
        pen.band(at(arm), "main").solid(at("M-56,-107 L-44,-125 L-44,-103Z"), "trim", 1.6)


@part("back/drake_wings", motion="wings", root=SHOULDER_BLADES)
def wings(pen):
    wing_pair(pen, 0.86)


@part("back/burning_wings", motion="wings", root=SHOULDER_BLADES)
def burning_wings(pen):
    for side in WING_SIDES:
        for x, y, angle in ((-108, -66, -132), (-82, -50, -152), (-84, -92, -58)):
            flame(pen, pointing(x, y, angle, 58, 68, side))
    wing_pair(pen, 1.08)


@part("weapon/held_fire")
def held_fire(pen):
    flame(pen.aura_glow(30, 4, 44), pointing(8, 4, 88, 58, 66))


@part("weapon/flamberge")
def flamberge(pen):
    pen.aura_glow(70, 0, 52, "glow", 0.6).solid(rect(-22, -3.5, 44, 7, 3), "under").cel(ellipse(-23, 0, 4.6), "trim")
    blade = (
        "M22,-7 Q34,-15 44,-7 Q56,-16 66,-7 Q80,-15 90,-6 Q102,-8 116,-4 Q102,10 88,7 Q78,15 66,7 Q56,15 44,7 "
        "Q34,14 22,7Z"
    )
    pen.solid(blade, "cape").fill(scaled(blade, 0.9, 0.58, (22, 0)), light("glow", 0.9)).line("M28,0 L92,0", WHITE, 2)
    for quillon in ("M20,0 Q16,-18 33,-24", "M20,0 Q16,18 33,24"):
        pen.band(taper(quillon, [5, 5, 0.5]), "trim")
    orb(pen, 21, 0, 5)
