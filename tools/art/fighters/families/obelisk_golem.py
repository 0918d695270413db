"""A temple obelisk with one watchful eye; its pieces hang together on light alone."""

from svg import INK, WHITE, ellipse, polar, polygon

from ..kit import deep, part, shade
from .common_beasts import crystal, is_hurt


def block(pen, shape, dark_face):
    """Dressed stone: flat faces that meet at a hard edge."""
    return pen.band(shape, "stone", 0.05).fill(dark_face, shade("stone")).line(shape, INK, 2.1)


def tether(pen, top, bottom):
    """The thread of light between two floating blocks."""
    beam = f"M0,{top} L0,{bottom}"
    pen.aura_glow(0, (top + bottom) / 2, 20, "glow", 0.7).aura(beam, stroke="glow", width=7).aura(beam, stroke=WHITE, width=3)


@part("head/obelisk", variants=["hurt"])
def head(pen):
    block(pen, "M-23,-10 L-17,-60 L4,-66 L25,-60 L31,-10 L4,2Z", "M-23,-10 L-17,-60 L-8,-62 L-10,-4Z")
    pen.band("M-19,-59 L3,-92 L27,-59 L-7,-55Z", "trim").fill("M-17,-60 L2,-89 L-7,-56Z", shade("trim")).shine("M7,-82 L20,-63", 1.3)
    pen.solid("M-21,-19 L-9,-14 L30,-19 L30.5,-13 L-9,-8 L-22,-13Z", "main", 1.3).line("M1,-49 L0,-53 M11,-49 L11,-54 M20,-49 L22,-53", "main", 2.2)
    pen.solid("M-7,-35 Q10,-54 27,-35 Q10,-14 -7,-35Z", deep("main")).glow(11, -34, 20, "glow", 0.8)
    if is_hurt(pen):
        pen.rune("M-2,-35 L5,-31 L11,-37 L17,-31 L23,-35")
    else:
        pen.fill(ellipse(12, -34, 8), "glow").fill(ellipse(12, -34, 5.6), WHITE).fill(ellipse(13, -34, 2, 5.4), INK)
        pen.solid("M-7,-36 Q10,-55 27,-36 L12,-39Z", "main", 1.6)


@part("head_back/sun_dial", motion="hover", root=(2, -40))
def sun_dial(pen):
    pen.aura_glow(2, -40, 76, "glow", 0.45).aura(ellipse(2, -40, 45), stroke="glow", width=3)
    for degrees in (-100, -68, -36, 36, 68, 100):
        corners = [(40, -10), (58, -9), (58, 9), (40, 10)]
        pen.band(polygon(polar(2, -40, radius, degrees + turn) for radius, turn in corners), "main")
        pen.fill(ellipse(*polar(2, -40, 49, degrees), 3), "trim")


@part("torso/obelisk")
def torso(pen):
    tether(pen, -14, 8)
    block(pen, "M-30,-58 L4,-64 L34,-58 L26,-36 L12,-8 L-6,-8 L-22,-36Z", "M-30,-58 L-14,-60 L-8,-34 L0,-8 L-6,-8 L-22,-36Z")
    pen.band("M-30,-58 L4,-64 L34,-58 L30,-47 L6,-40 L-26,-47Z", "main").line("M-25,-48 L6,-41 L29,-48", "trim", 2.6)
    pen.solid("M7,-39 L14,-28 L6,-15 L-1,-28Z", "glow", 1.6).glow(7, -28, 11, WHITE, 0.9)


@part("hips/obelisk")
def hips(pen):
    block(pen, "M-24,6 L2,2 L27,6 L22,28 L2,33 L-19,28Z", "M-24,6 L-11,4 L-8,31 L-19,28Z")
    pen.band("M-26,3 L2,0 L29,3 L27,12 L2,15 L-24,12Z", "trim").line("M-4,22 L1,26 L6,21 L11,25 L16,20", "main", 2.2)


@part("tail/obelisk_keel", motion="hover", root=(0, 30))
def keel(pen):
    tether(pen, 26, 84)
    block(pen, "M-17,44 L2,47 L20,44 L15,63 L2,67 L-12,63Z", "M-17,44 L-7,46 L-4,65 L-12,63Z").rune("M2,54 L10,53")
    crystal(pen, 2, 77, 36, 9, 180)
    for x, y, degrees in ((-34, 48, 205), (36, 52, 160)):
        crystal(pen, x, y, 22, 5.5, degrees)


@part("upper_arm/obelisk")
def upper_arm(pen):
    tether(pen, 6, 36)
    block(pen, "M-16,-6 L-2,-20 L15,-8 L12,12 L0,19 L-12,12Z", "M-16,-6 L-2,-20 L-3,17 L-12,12Z")
    pen.line("M-13,4 L-1,10 L13,4", "main", 3.4)


@part("forearm/obelisk")
def forearm(pen):
    block(pen, "M-8,2 L0,-3 L8,2 L13,27 L-13,27Z", "M-8,2 L-2,-1 L-4,27 L-13,27Z").rune("M3,7 L4,17")
    pen.band("M-14,22 L14,22 L14,29 L-14,29Z", "trim")


@part("hand/shards", variants=["open"])
def shards(pen):
    pen.aura_glow(0, 14, 30, "glow", 0.7)
    spread = 36 if pen.variant else 16
    for side in (-1, 1, 0):
        crystal(pen, side * 6, 5, 34 - abs(side) * 8, 6, 180 - side * spread)
