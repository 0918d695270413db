"""Torsos and hips that many families share. Both pivot at the waist."""

from svg import INK, WHITE, ellipse, star

from ..kit import LEATHER, deep, part

TORSO = "M-17,4 C-19,-12 -32,-26 -31,-46 C-30,-58 -16,-65 2,-65 C18,-65 31,-58 33,-44 C34,-28 21,-12 18,4 C10,10 -8,10 -17,4Z"


@part("torso/plain")
def plain(pen):
    pen.cel(TORSO, "main")


@part("torso/bare")
def bare(pen):
    pen.cel(TORSO, "skin")
    pen.cel("M-8,4 C-12,-14 -18,-34 -12,-50 C-2,-58 18,-58 26,-50 C30,-34 18,-12 15,4Z", "belly", 0.18)
    pen.line("M-13,-35 Q-2,-29 8,-35 Q17,-29 26,-36 M8,-52 L8,-35", deep("belly"))
    pen.line("M-10,-21 Q6,-16 21,-22 M-8,-10 Q5,-6 17,-11", deep("belly"))


@part("torso/tunic")
def tunic(pen):
    plain(pen)
    pen.band("M-8,-62 L9,-42 L22,-62 L27,-58 L10,-32 L8,4 L2,4 L3,-36 L-15,-60Z", "trim")
    pen.line("M-14,-14 L-6,-9 M-18,-24 L-8,-18", deep("main"))


@part("torso/plate")
def plate(pen):
    pen.cel(TORSO, "under")
    pen.cel("M-16,-12 L7,-7 L20,-13 L18,0 L6,4 L-15,0Z", "main")
    pen.cel("M-21,-25 L24,-25 L21,-11 L7,-5 L-17,-11Z", "main")
    chest = "M-30,-48 C-28,-60 -12,-65 3,-64 C18,-65 32,-57 34,-44 C34,-34 30,-27 25,-23 L9,-16 L-19,-23 C-26,-29 -30,-38 -30,-48Z"
    pen.cel(chest, "metal", 0.28).shine("M18,-54 Q28,-50 29,-38", 1.8)
    pen.band("M-24,-29 L9,-23 L29,-29 L25,-22 L9,-15 L-19,-22Z", "trim")
    pen.band(star(9, -39, 14, 7.5), "trim").solid(ellipse(9, -39, 4.6, 5), "glow", 1.5)
    pen.fill(ellipse(8, -41, 1.6), WHITE)


@part("torso/plate_runes")
def plate_runes(pen):
    pen.glow(9, -39, 11, WHITE, 0.9).rune("M-7,-37 L-15,-36 L-21,-44 M25,-37 L29,-42")


@part("torso/vest")
def vest(pen):
    pen.band("M-19,-2 C-22,-14 -33,-28 -31,-46 C-30,-58 -18,-64 -6,-65 C0,-46 2,-22 -5,-4Z", "main")
    pen.cel("M18,-64 C28,-60 34,-52 34,-42 C34,-28 25,-14 21,-4 C18,-22 22,-44 18,-64Z", "main")
    pen.line("M-9,-60 C-3,-44 -2,-22 -8,-7", "trim", 2.6)


@part("torso/strap")
def strap(pen):
    pen.band("M-26,-58 L-16,-63 L23,-12 L18,-2Z", LEATHER)
    pen.cel(ellipse(2, -33, 6.5, 7), "trim").fill(ellipse(2, -33, 2.4), INK)


@part("torso/scarf")
def scarf(pen):
    pen.band("M-22,-66 C-10,-72 16,-70 25,-66 C28,-58 20,-50 8,-48 C-8,-48 -26,-54 -22,-66Z", "cloth")
    pen.line("M-15,-61 Q2,-52 18,-57", deep("cloth"), 1.5)


@part("torso/fur")
def fur(pen):
    pen.band("M-30,-62 L-16,-73 L24,-70 L33,-58 L24,-57 L22,-47 L14,-53 L7,-43 L0,-53 L-11,-47 L-14,-56 L-26,-52Z", "belly")


@part("hips/plain")
def hips(pen):
    pen.cel("M-19,-2 L20,-2 C25,8 24,18 16,22 L-12,24 C-23,20 -24,8 -19,-2Z", "pants")


@part("hips/skirt")
def skirt(pen):
    pen.cel("M8,2 L21,0 L31,22 L14,27Z", "main").cel("M-20,0 L4,4 L-3,30 L-30,22Z", "main")
    pen.line("M-27,20 L-5,26", "trim", 2.4)


@part("hips/tassets")
def tassets(pen):
    pen.cel("M14,2 L22,0 L33,22 L20,28Z", "metal").cel("M-20,0 L-2,4 L-7,28 L-30,21Z", "metal")
    pen.solid("M-28,16 L-6,23 L-7,29 L-31,22Z", "trim", 1.6)


@part("hips/tabard")
def tabard(pen):
    pen.band("M-3,4 L17,4 C17,18 15,30 11,38 L2,46 L-7,36 C-3,26 -2,14 -3,4Z", "cloth")
    pen.fill(star(6, 26, 7, 3), "trim")


@part("hips/belt")
def belt(pen, stud=deep("trim")):
    pen.band("M-20,-5 Q2,1 21,-5 L22,4 Q2,11 -21,4Z", "belt")
    pen.cel(ellipse(7, 3, 7, 7.5), "trim").fill(ellipse(7, 3, 2.6), stud)


@part("hips/gem_belt")
def gem_belt(pen):
    belt(pen, stud="glow")
