"""Arms, hands and weapons that many families share. Limbs hang straight down from their pivots."""

from svg import INK, ellipse, rect, scaled

from ..kit import BONE, LEATHER, STEEL, deep, light, part, shade


def outward(pen, shape):
    """Shoulder ornaments point away from the neck on both sides."""
    return scaled(shape, -1, 1) if pen.variant == "far" else shape


@part("upper_arm/plain")
def upper_arm(pen):
    pen.cel("M-11,-2 C-11,-14 11,-14 12,-2 C15,10 14,20 9,32 C6,40 -7,40 -9,32 C-13,22 -14,10 -11,-2Z", "sleeve")
    pen.line("M11,9 Q5,13 1,11", deep("sleeve"), 1.4)


@part("upper_arm/armlet")
def armlet(pen):
    pen.band("M-13,14 Q0,19 14,14 L13,20 Q0,25 -12,20Z", "trim")


@part("upper_arm/pauldron")
def pauldron(pen):
    pen.cel("M-17,7 C-21,-22 20,-23 18,7 Q0,17 -17,7Z", "metal").shine("M-4,-10 Q8,-12 12,-3", 1.8)
    pen.band("M-18,3 Q0,12 19,3 L18,9 Q0,19 -17,9Z", "trim")


def layered_pauldron(pen):
    pen.cel("M-16,6 L16,6 L15,19 Q0,25 -15,19Z", "metal")
    pauldron(pen)


@part("upper_arm/winged_pauldron", variants=["far"])
def winged_pauldron(pen):
    pen.band(outward(pen, "M-16,2 C-24,-6 -28,-16 -27,-28 C-20,-18 -10,-16 0,-15Z"), "trim")
    layered_pauldron(pen)


@part("upper_arm/spiked_pauldron", variants=["far"])
def spiked_pauldron(pen):
    pen.cel(outward(pen, "M-14,-6 L-27,-22 L-5,-14Z"), BONE).cel(outward(pen, "M-4,-14 L-2,-32 L8,-13Z"), BONE)
    layered_pauldron(pen)


@part("forearm/plain")
def forearm(pen):
    pen.cel("M-9,0 C-9,-11 9,-11 9,0 C13,10 11,22 8,32 L-8,32 C-11,22 -13,10 -9,0Z", "sleeve")


def cuff(pen):
    pen.cel("M-14,3 Q0,10 14,5 L11,31 Q0,35 -11,31Z", "brace")
    return pen.band("M-15,1 Q0,8 15,3 L14,9 Q0,14 -14,8Z", "trim")


@part("forearm/bracer")
def bracer(pen):
    cuff(pen).line("M-11,17 L11,21 M-10,24 L10,27", deep("brace"), 1.3)


@part("forearm/vambrace")
def vambrace(pen):
    cuff(pen).shine("M7,14 Q8,20 6,28", 1.5)


@part("forearm/rune_bracer")
def rune_bracer(pen):
    cuff(pen).rune("M1,16 L5,21 L1,27 L-3,21Z")


def fist(pen):
    pen.cel("M-9,-1 C-15,4 -16,13 -15,21 C-14,29 8,30 13,25 C16,18 15,5 9,-1Z", "glove")
    pen.line("M-8,18 L-7.5,26 M-1,19 L-.5,27 M6,19 L6,26", INK, 1.5)
    pen.cel("M6,3 C14,2 20,10 18,17 C16,21 10,19 8,15 C4,14 2,8 6,3Z", "glove")
    pen.shine("M-11,15 Q-4,13 3,16", 1, 0.45)


def palm(pen):
    shape = (
        "M-9,-1 C-13,4 -14,10 -14,15 L-21,26 C-22,31 -17,32 -14,28 L-9,21 L-10,35 C-9,40 -4,39 -3,35 L-1,23 "
        "L3,36 C5,40 10,38 9,33 L8,18 L16,22 C21,23 23,18 19,15 C14,11 13,4 9,-1Z"
    )
    pen.band(shape, "glove").line("M-6,13 Q0,9 6,13", deep("glove"), 1.3)


def talons(pen):
    def small(shape):
        return scaled(shape, 0.85)

    for x, y in ((9, 34), (-2, 37), (-13, 34)):
        pen.solid(small(f"M{x - 4},{y - 4} Q{x - 3},{y + 6} {x + 6},{y + 9} Q{x + 3},{y + 2} {x + 4},{y - 3}Z"), BONE, 1.5)
    shape = (
        "M-9,-1 C-15,6 -17,20 -17,31 Q-13,35 -9,31 L-7,22 L-6,34 Q-2,38 2,34 L3,22 L5,31 Q10,34 13,29 "
        "L12,17 L20,20 Q25,17 22,12 C17,6 13,3 9,-1Z"
    )
    pen.band(small(shape), "glove").solid(small("M20,12 Q28,14 30,24 Q25,19 19,20Z"), BONE, 1.5)
    pen.shine(small("M-10,14 Q-2,11 7,14"), 1.1, 0.4)


@part("hand/plain", variants=["open"])
def plain_hand(pen):
    (palm if pen.variant else fist)(pen)


@part("hand/clawed", variants=["open"])
def clawed_hand(pen):
    (talons if pen.variant else fist)(pen)


@part("hand/talons")
def ever_open_hand(pen):
    talons(pen)


@part("weapon/sword")
def sword(pen):
    pen.solid(rect(-22, -3.5, 44, 7, 3), LEATHER).cel(ellipse(-23, 0, 4.5), "trim")
    pen.solid("M20,-6.5 L74,-8.5 L92,0 L74,7.5 L20,6.5Z", STEEL).fill("M22,0 L89,0 L74,6.5 L22,5.5Z", shade(STEEL))
    pen.cel("M15,-15.5 L23,-12.5 L23,12.5 L15,15.5Z", "trim")


@part("weapon/sabre")
def sabre(pen):
    pen.solid(rect(-20, -3.5, 40, 7, 3), LEATHER)
    pen.band("M19,-4.5 C40,-3.5 62,-7.5 82,-23.5 C80,.5 54,12.5 19,5.5Z", STEEL).shine("M28,3.5 Q56,6.5 74,-9.5", 1.2)
    pen.cel(ellipse(19, 0, 3.5, 11), "trim")


@part("weapon/axe")
def axe(pen):
    pen.solid(rect(-24, -3.5, 92, 7, 3), LEATHER)
    pen.band("M42,-5.5 L62,-5.5 C62,6.5 68,14.5 76,20.5 C64,36.5 38,34.5 28,22.5 C38,16.5 42,6.5 42,-5.5Z", STEEL)
    pen.shine("M35,23.5 Q52,34.5 69,21.5", 2).cel("M44,-5.5 L52,-19.5 L60,-5.5Z", STEEL)


@part("weapon/lance")
def lance(pen):
    pen.aura_glow(98, 0, 44, "glow", 0.7)
    pen.solid(rect(-62, -3, 138, 6, 3), light("trim", 0.7)).cel("M-60,-5.5 L-76,0 L-60,5.5Z", "trim")
    pen.solid("M76,0 L88,-11.5 L126,0 L88,11.5Z", "glow").fill("M78,0 L88,-10 L122,0Z", "#ffffff", 0.85)
    pen.band("M62,-4.5 L70,-7.5 L80,-18.5 L78,-5.5 L86,0 L78,5.5 L80,18.5 L70,7.5 L62,4.5Z", "trim")
