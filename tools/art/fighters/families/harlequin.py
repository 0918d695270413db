"""Quillo, the juggling harlequin."""

from svg import INK, WHITE, ellipse, polygon, rect, star

from ..kit import deep, part
from .common_body import TORSO
from .hero_shapes import bare_face, eyes, orb


def lozenge(x, y, half_width, half_height):
    return polygon([(x, y - half_height), (x + half_width, y), (x, y + half_height), (x - half_width, y)])


def bell(pen, x, y):
    pen.cel(ellipse(x, y, 6), "trim").line(f"M{x},{y + 1} L{x},{y + 5}", INK, 1.6)


@part("head/harlequin", variants=["hurt"])
def head(pen):
    pen.band("M2,-48 C10,-80 48,-84 56,-50 C44,-60 34,-54 29,-34Z", "cloth")
    pen.cel("M-22,-40 C-28,-16 -20,0 2,2 L10,-40Z", "main")
    bare_face(pen, "smile").band("M-17,-34 L33,-34 L30,-15 L22,-11 L15,-17 L4,-10 L-11,-15Z", "boot", 0.1)
    eyes(pen, "cloth")
    pen.band("M16,-38 C14,-84 -48,-96 -60,-42 C-44,-60 -28,-52 -24,-30Z", "main")
    pen.shine("M2,-60 Q-14,-78 -38,-68", 1.8, 0.5)
    pen.band("M-25,-40 L-14,-36 L-6,-44 L4,-36 L15,-46 L23,-37 L32,-43 L31,-31 L15,-29 L-25,-29Z", "trim")
    bell(pen, -60, -38)
    bell(pen, 56, -46)


@part("torso/motley")
def motley(pen):
    pen.cel(TORSO, "main").band("M7,-64 C20,-64 31,-57 33,-44 C34,-28 21,-12 18,4 Q12,8 5,8Z", "cloth")
    pen.fill(lozenge(-14, -36, 7, 11) + lozenge(-5, -19, 6, 9), "cloth").fill(lozenge(21, -36, 6, 10), "main")
    for y in (-36, -24, -12):
        pen.solid(ellipse(7, y, 3.2), "trim", 1.4)


@part("hips/belled_points")
def belled_points(pen):
    for left, right, x, y, colour in ((8, 21, 32, 24, "main"), (-20, -4, -31, 26, "main"), (-8, 12, 0, 32, "cloth")):
        pen.band(f"M{left},0 L{right},0 Q{right + 2},14 {x},{y} Q{left - 4},16 {left},0Z", colour)
        pen.solid(ellipse(x, y, 4), "trim", 1.6)


@part("thigh/lozenges", variants=["far"])
def lozenges(pen):
    pen.fill(lozenge(1, 10, 9, 11) + lozenge(1, 32, 8, 11), "trim" if pen.variant else "belly", 0.95)


@part("back/juggled_orbs", motion="hover", root=(0, -60))
def juggled(pen):
    pen.aura("M-70,-10 C-104,-50 -100,-100 -72,-132", stroke="glow", width=3, opacity=0.5)
    for x, y, radius, colour in ((-74, -14, 8, "cloth"), (-92, -58, 11, "glow"), (-90, -106, 8, "trim")):
        orb(pen, x, y, radius, colour)


@part("weapon/star_baton")
def baton(pen):
    pen.solid(rect(-22, -3, 72, 6, 3), "belly").line("M20,-2 L24,2 M29,-2 L33,2 M38,-2 L42,2", "main", 3)
    pen.cel(ellipse(-22, 0, 4.5), "trim")
    pen.aura_glow(62, 0, 38).band(star(62, 0, 21, 10, 5, 90), "trim").fill(star(62, 0, 10, 5, 5, 90), WHITE)
    pen.line(star(62, 0, 10, 5, 5, 90), deep("trim"), 1)
