"""Clothes and armour that several heroes' families share."""

from svg import INK, WHITE, ellipse, rect, scaled, sparkle

from ..kit import deep, light, part, shade
from .common_arms import cuff, outward
from .common_body import TORSO
from .common_trails import NAPE, RUMP
from .hero_shapes import feather, jewel, pointing, scalloped, studs


@part("torso/frock_coat")
def frock_coat(pen):
    pen.cel(TORSO, "main").band("M-6,-63 L22,-63 C22,-40 18,-16 15,6 L1,7 C2,-16 0,-40 -6,-63Z", "under")
    pen.band("M-8,-64 L-20,-52 L-11,-47 L-14,-40 L2,-24 C2,-40 0,-52 -8,-64Z", "trim")
    pen.band("M22,-64 L31,-52 L26,-47 L28,-41 L19,-26Z", "trim")
    studs(pen, [(10, -32), (9, -22), (8, -12)], 2.1)


@part("torso/wrap_robe")
def wrap_robe(pen):
    pen.cel(TORSO, "main").solid("M-8,-64 L22,-63 L10,-40Z", "under")
    pen.band("M-14,-62 L-6,-65 L12,-42 L6,-36Z", "trim")
    pen.band("M19,-64 L27,-59 C18,-40 4,-26 -14,-16 L-18,-23 C0,-32 12,-46 19,-64Z", "trim")
    pen.band("M-21,-18 Q2,-11 24,-19 L19,4 Q2,10 -17,4Z", "belt").line("M-18,-8 Q2,-2 20,-9", deep("belt"), 1.3)


@part("torso/bodice")
def bodice(pen):
    pen.cel("M-16,5 C-12,-14 -30,-28 -30,-46 C-29,-58 -14,-64 2,-64 C18,-64 30,-58 32,-44 C34,-28 15,-16 17,5 C10,10 -8,10 -16,5Z", "under")
    pen.cel("M-27,-44 Q-10,-54 8,-44 Q22,-53 32,-44 C32,-28 16,-18 17,2 L5,9 L-15,2 C-13,-16 -25,-26 -27,-44Z", "main")
    pen.line("M-26,-43 Q-10,-52 8,-42 Q22,-51 31,-43 M-16,-24 Q-2,-22 7,-32 Q14,-24 24,-27 M7,-32 L5,6", "trim", 2.4)
    jewel(pen, 8, -42, 7)


@part("torso/lamellar")
def lamellar(pen):
    pen.cel(TORSO, "under")
    for y, left, right in ((-13, -18, 20), (-24, -23, 26), (-35, -28, 31)):
        pen.band(f"M{left - 2},{y} Q6,{y + 6} {right + 2},{y} L{right - 1},{y + 12} Q6,{y + 19} {left + 1},{y + 12}Z", "main")
        studs(pen, [(left + 9, y + 9), (6, y + 11), (right - 6, y + 9)], 1.5)
    pen.cel("M-30,-48 C-26,-68 28,-68 33,-46 L31,-34 Q6,-26 -29,-34Z", "metal")
    pen.line("M-28,-36 Q6,-28 30,-36", "trim", 2.6)
    pen.cel(ellipse(9, -42, 8, 9), "trim").solid(ellipse(9, -42, 3.6, 4.2), "glow", 1.4)


@part("torso/keel_plate")
def keel_plate(pen):
    pen.cel(TORSO, "under")
    for y, half in ((-12, 18), (-23, 22)):
        pen.band(f"M{2 - half},{y} L7,{y + 5} L{2 + half},{y} L{half},{y + 11} L7,{y + 19} L{4 - half},{y + 11}Z", "metal")
    pen.cel("M-31,-50 L-14,-65 L20,-65 L35,-48 L29,-30 L9,-16 L-24,-30Z", "main")
    pen.fill("M10,-62 L20,-63 L33,-48 L28,-31 L10,-19Z", light("main", 0.6), 0.6)
    pen.band("M-30,-52 L-24,-57 L9,-42 L30,-55 L34,-49 L9,-31Z", "trim")
    jewel(pen, 9, -38, 10)


@part("torso/capelet")
def capelet(pen):
    pen.band("M-34,-44 C-34,-74 34,-74 37,-44 Q24,-36 10,-48 Q-10,-30 -34,-44Z", "cape")
    pen.line("M-32,-46 Q-10,-34 10,-51 Q24,-39 35,-46", "trim", 2.4).cel(ellipse(10, -49, 6), "trim")
    pen.solid(ellipse(10, -49, 2.6), "glow", 1.2)


@part("torso/ruff")
def ruff(pen):
    pen.band(scalloped(4, -59, 28, 12, 11, 1.35), "belly", 0.3)
    pen.line("M-16,-53 L-10,-59 M-4,-49 L-1,-57 M11,-49 L9,-57 M24,-53 L19,-59", deep("belly"), 1.2)


@part("hips/long_panels")
def long_panels(pen):
    pen.band("M10,2 L21,0 C30,14 38,28 42,44 L20,46Z", "main")
    pen.band("M-19,-1 L4,4 C2,24 -4,44 -14,62 Q-34,60 -48,46 C-36,32 -26,16 -19,-1Z", "main")
    pen.line("M-43,45 Q-32,55 -16,57 C-8,42 -2,24 0,8 M22,42 L38,40", "trim", 2.8)
    pen.line("M-16,16 Q-20,32 -28,44", deep("main"), 1.3)


@part("hips/plate_skirt")
def plate_skirt(pen):
    for drop, colour in ((13, "main"), (0, "metal")):
        pen.band(f"M12,{2 + drop} L{21 + drop // 2},{drop} L{31 + drop // 2},{16 + drop} L18,{23 + drop}Z", colour)
        pen.band(f"M{-20 - drop // 2},{drop} L0,{4 + drop} L-4,{24 + drop} L{-30 - drop // 2},{17 + drop}Z", colour)
        pen.line(f"M{-27 - drop // 2},{15 + drop} L-6,{21 + drop}", "trim", 2.4)


@part("hips/petals")
def petals(pen):
    for x, angle, length in ((-14, 222, 46), (16, 146, 38), (-7, 200, 48), (5, 176, 44)):
        feather(pen, pointing(x, -3, angle, length, 86), "main", "trim")


@part("hips/waist_sash")
def waist_sash(pen):
    pen.band("M-10,2 C-18,12 -22,24 -20,36 L-12,31 L-6,36 C-8,24 -6,14 -4,4Z", "cloth")
    pen.band("M-20,-7 Q2,-1 21,-7 L22,4 Q2,12 -21,4Z", "cloth").cel(ellipse(-7, 2, 6), "cloth")


@part("tail/split_coat", motion="cloth", root=RUMP)
def split_coat(pen):
    pen.band("M14,0 L-14,0 C-24,30 -34,52 -52,74 C-20,70 6,46 14,0Z", shade("main"))
    pen.band("M4,0 L-18,-4 C-38,14 -62,24 -92,28 C-64,58 -16,50 4,0Z", "main")
    pen.line("M-85,31 C-60,51 -24,46 -6,14", "trim", 2.6)


@part("tail/sash_ends", motion="cloth", root=RUMP)
def sash_ends(pen):
    pen.band("M-14,2 C-40,26 -56,22 -72,30 C-82,36 -86,46 -98,52 C-80,54 -72,44 -62,40 C-46,34 -30,34 -10,8Z", shade("cloth"))
    pen.band("M-14,-4 C-40,8 -58,-6 -80,-2 C-92,0 -100,8 -114,6 C-100,20 -88,12 -76,11 C-56,10 -40,20 -12,6Z", "cloth", 0.1)


@part("back/regal_cape", motion="cloth", root=NAPE)
def regal_cape(pen):
    hem = "Q-104,2 -102,26 Q-80,24 -68,50 Q-46,40 -24,62"
    pen.band(f"M22,-62 L-24,-66 C-62,-64 -80,-22 -128,-12 {hem} L18,4Z", "cape", 0.2)
    pen.fill("M-30,-46 Q-56,-4 -98,22 Q-52,4 -30,-46Z M-22,-30 Q-36,12 -65,44 Q-26,18 -22,-30Z", INK, 0.3)
    pen.line(scaled(f"M-128,-12 {hem}", 0.93, about=(-30, -30)), "trim", 3.4)


@part("back/cape_stars", motion="cloth", root=NAPE)
def cape_stars(pen):
    for x, y, radius in ((-88, -6, 7), (-66, -26, 4), (-70, 16, 5), (-46, 24, 7), (-52, -4, 3)):
        pen.fill(sparkle(x, y, radius), light("glow", 0.8))


@part("upper_arm/puffed")
def puffed(pen):
    pen.cel("M-13,14 C-28,-2 -14,-17 0,-17 C14,-17 28,-2 14,14 Q0,19 -13,14Z", "main")
    pen.shine("M-5,-13 Q-16,-2 -7,13", 2.6, 1, "trim").shine("M5,-13 Q15,-2 7,13", 2.6, 1, "trim")
    pen.band("M-13,13 Q0,17 14,13 L13,19 Q0,23 -13,19Z", "trim")


@part("upper_arm/swept_pauldron", variants=["far"])
def swept_pauldron(pen):
    pen.band(outward(pen, "M12,6 L-10,0 L-29,8 Q-14,26 12,18Z"), "main")
    pen.band(outward(pen, "M16,4 C16,-16 -2,-18 -14,-14 Q-26,-12 -37,-22 C-34,4 -12,18 16,4Z"), "metal")
    pen.line(outward(pen, "M-33,-14 C-26,4 -8,12 13,3"), "trim", 2.8)
    jewel(pen, 0, -4, 5.5)


@part("upper_arm/slat_pauldron")
def slat_pauldron(pen):
    for y, colour in ((9, "main"), (-2, "main"), (-14, "metal")):
        half = 19 + y // 5
        pen.band(f"M{3 - half},{y} Q0,{y - 6} {half - 3},{y} L{half},{y + 14} Q0,{y + 10} {-half},{y + 14}Z", colour)
        pen.line(f"M{2 - half},{y + 11.5} Q0,{y + 8} {half - 2},{y + 11.5}", "trim", 2)


@part("forearm/flared_sleeve")
def flared_sleeve(pen):
    pen.cel("M-10,-2 C-8,-11 9,-11 10,-2 L17,28 Q-4,36 -27,38 C-18,24 -12,12 -10,-2Z", "sleeve")
    pen.band("M16,22 L18,30 Q-4,37 -29,41 L-23,31 Q-4,28 16,22Z", "trim")


@part("forearm/finned_bracer")
def finned_bracer(pen):
    pen.band("M-9,29 C-22,22 -29,6 -28,-12 C-22,-2 -16,2 -8,6Z", "trim")
    cuff(pen).rune("M1,17 L1,27")


@part("forearm/fur_cuff")
def fur_cuff(pen):
    cuff(pen).band(scalloped(0, 7, 15, 7, 8, 1.4), "belly")


@part("thigh/cuisse")
def cuisse(pen):
    pen.cel("M-10,4 Q4,-2 16,4 C19,16 16,28 12,38 L-3,38 C-10,28 -12,14 -10,4Z", "metal")
    pen.line("M-6,27 Q4,32 14,27", "trim", 2.4)


@part("thigh/billowing")
def billowing(pen):
    pen.cel("M-13,-2 C-12,-15 13,-15 14,-2 C22,14 26,34 15,45 C7,53 -8,53 -15,45 C-26,34 -20,12 -13,-2Z", "pants")
    pen.line("M-10,18 Q-13,32 -7,43 M10,20 Q14,32 8,43", deep("pants"), 1.4)


@part("shin/bound")
def bound(pen):
    pen.cel("M-11,0 C-11,-12 11,-12 12,0 C13,12 10,26 8,38 L-8,38 C-12,26 -14,12 -11,0Z", "boot")
    pen.line("M-11,8 L10,17 L-9,26 M11,8 L-10,17 L8,26", "trim", 2.2).band(rect(-11, 30, 22, 7, 3), "trim")


@part("shin/bladed_greave")
def bladed_greave(pen):
    pen.band("M-8,34 C-20,28 -26,16 -26,2 L-10,12Z", "trim")
    pen.cel("M-12,0 C-12,-12 11,-12 12,0 L14,12 L10,38 L-10,38 L-14,12Z", "boot").rune("M2,19 L2,31")
    pen.band("M-6,0 L4,-8 L15,-22 L17,2 L6,15Z", "trim")


@part("shin/fur_cuff")
def fur_boot_cuff(pen):
    pen.band(scalloped(0, 10, 17, 8, 8, 1.4), "belly")


def pointed_shoe(pen, toe):
    pen.band(f"M-9,-4 C-5,-9 6,-9 9,-4 C11,5 18,9 26,10 {toe} L-9,22 C-14,16 -12,4 -9,-4Z", "boot", 0.3)
    return pen.line("M-9,19 L18,19 M-9,3 Q2,10 11,3", "trim", 2.2)


@part("foot/pointed")
def pointed(pen):
    pointed_shoe(pen, "Q34,14 39,21").shine("M14,9 Q22,12 29,15", 1.1, 0.6, WHITE)


@part("foot/curled")
def curled(pen):
    pointed_shoe(pen, "Q36,10 37,0 C44,12 36,22 22,22").solid(ellipse(36, -1, 3.6), "trim", 1.6)
    pen.fill(ellipse(36, -1, 1), INK)
