"""A heap of hillside boulders that got up and walked, tree and all."""

from svg import INK, WHITE, ellipse, star, taper, turned

from ..kit import deep, light, part
from .common_beasts import WOOD, lit_eyes, puff
from .common_trails import SHOULDER_BLADES


def boulder(pen, shape, top, cracks=""):
    """A rock with its sunlit face."""
    pen.cel(shape, "stone", 0.3).fill(top, light("stone", 0.6), 0.8)
    return pen.line(cracks, deep("stone"), 1.5) if cracks else pen


def toadstool(pen, x, y, size):
    pen.solid(taper(f"M{x + 1},{y} L{x},{y - size}", [size * 0.3] * 2, steps=1), "#fff6e4", 1.4)
    pen.solid(f"M{x - size},{y - size * 0.8} C{x - size},{y - size * 2.2} {x + size},{y - size * 2.2} {x + size},{y - size * 0.8}Z", "#ff5a4a", 1.6)
    pen.fill(ellipse(x + size * 0.3, y - size * 1.3, size * 0.22), WHITE)


@part("head/cairn", variants=["hurt"])
def head(pen):
    pen.cel("M-22,-4 L-26,-30 L-14,-46 L18,-46 L29,-34 L28,-4 L16,3 L-10,3Z", "stone").fill("M-10,-32 L28,-32 L27,-10 L-7,-10Z", INK)
    lit_eyes(pen, (2, -21, 6.4, 5), (21, -21, 4.6, 5))
    boulder(pen, "M-18,-40 L12,-36 L33,-42 L33,-31 L13,-24 L-15,-30Z", "M13,-35 L32,-40 L32,-35 L13,-30Z")
    jaw = "M-17,-16 L-5,-17 L-2,-9 L8,-11 L12,-8 L22,-10 L25,-17 L33,-16 L31,5 L14,11 L-12,6Z"
    boulder(pen, jaw, "M14,-6 L24,-8 L26,-14 L31,-14 L30,-2Z", "M8,-10 L10,-2 L6,3")
    pen.band("M-28,-30 C-30,-50 -12,-56 2,-53 C14,-56 28,-50 26,-43 C16,-38 10,-45 3,-40 C-4,-36 -8,-43 -14,-36 C-18,-22 -24,-24 -28,-30Z", "moss")
    toadstool(pen, 10, -51, 8)


@part("torso/cairn")
def torso(pen):
    boulder(pen, "M-18,-24 L22,-24 L21,-2 L8,7 L-15,3Z", "M6,-16 L20,-20 L19,-6Z", "M-6,-12 L0,-6 L-3,2")
    boulder(pen, "M-34,-46 L-24,-68 L4,-72 L28,-66 L38,-46 L30,-22 L8,-13 L-24,-22Z", "M14,-64 L27,-64 L36,-46 L24,-44Z", "M-22,-24 L-14,-32 L-17,-40 M29,-25 L24,-32")
    pen.glow(7, -33, 20, "glow", 0.6).rune("M7,-33 Q11,-34 10,-29 C6,-23 -1,-29 2,-36 C6,-45 17,-40 16,-30")


@part("hips/cairn")
def hips(pen):
    boulder(pen, "M-21,0 L22,0 L24,14 L10,27 L-6,27 L-23,14Z", "M8,4 L21,2 L22,13Z")
    pen.band("M-22,-4 Q0,2 23,-4 L24,8 Q20,18 16,8 Q12,30 6,12 Q0,22 -5,10 Q-13,26 -16,9 Q-24,14 -22,-4Z", "moss")


@part("upper_arm/cairn", variants=["far"])
def upper_arm(pen):
    boulder(pen, "M-10,10 L10,10 L11,30 L3,38 L-9,33Z", "M3,18 L9,16 L9,29Z")
    boulder(pen, "M-19,-4 L-11,-17 L8,-18 L18,-6 L16,12 L2,19 L-15,13Z", "M4,-4 L16,-6 L15,9Z", "M-8,15 L-5,8 L-9,3")
    pen.band("M-20,-3 C-18,-22 8,-24 14,-12 Q10,-5 4,-9 Q0,2 -6,-5 Q-14,8 -20,-3Z", "moss")
    if not pen.variant:
        toadstool(pen, -12, -14, 6)


@part("forearm/cairn")
def forearm(pen):
    boulder(pen, "M-9,-3 L6,-5 L16,8 L17,27 L7,34 L-12,33 L-17,14Z", "M5,-2 L14,9 L15,24 L8,12Z").rune("M-1,9 L5,17 L-1,25 L-7,17Z")


@part("hand/stone")
def fist(pen):
    boulder(pen, "M-11,0 L11,0 L17,12 L15,26 L6,30 L-11,29 L-17,18Z", "M3,3 L10,2 L14,11 L5,12Z")
    pen.line("M-8,18 L-7,28 M0,19 L0,29 M8,19 L7,28", INK, 1.6).cel("M10,4 L20,8 L22,18 L14,20 L9,13Z", "stone")


@part("thigh/stone")
def thigh(pen):
    boulder(pen, "M-11,-6 L10,-7 L16,12 L12,38 L0,46 L-12,38 L-16,14Z", "M5,0 L14,12 L11,30Z", "M-14,22 L-6,24 L-3,31")


@part("shin/stone")
def shin(pen):
    boulder(pen, "M-10,0 L2,-10 L14,-2 L16,32 L4,39 L-15,35Z", "M3,-7 L12,-1 L13,14 L4,6Z", "M-13,16 L-4,13 L4,18 L15,15")


@part("foot/stone")
def foot(pen):
    boulder(pen, "M-11,-4 L11,-4 L14,3 L28,6 L33,14 L31,23 L-10,23 L-15,15Z", "M14,5 L27,8 L30,14 L16,11Z", "M22,14 L32,15 M-8,12 L2,14 L5,22")


@part("back/blossom_tree", motion="tail", root=SHOULDER_BLADES)
def tree(pen):
    pen.band(taper("M-34,-84 Q-60,-84 -74,-98", [4, 2]), WOOD).band(taper("M-14,-56 C-52,-80 -22,-96 -40,-124", [11, 5, 4]), WOOD)
    for x, y, radius in ((-56, -122, 13), (-20, -120, 12), (-38, -136, 15), (-88, -98, 9), (-74, -104, 10), (-38, -118, 10)):
        pen.band(puff(x, y, radius * 1.15, radius * 0.85, 6), "cloth", 0.4).fill(star(x + 2, y - 2, 4.4, 2.2, 5), WHITE)
    for x, y in ((-96, -70), (-76, -58), (-104, -46)):
        pen.aura(turned(ellipse(x, y, 5, 2.6), x * 5, (x, y)), "cloth", INK, 1.4)
