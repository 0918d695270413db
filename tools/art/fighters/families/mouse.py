"""The mouse tinker, kept aloft by a balloon and dangerous with a spark gun."""

from svg import INK, WHITE, ellipse, rect, scaled, taper

from ..kit import LEATHER, STEEL, deep, light, part, shade
from .common_beasts import TONGUE, WOOD, eyes, is_hurt, studs, yelp
from .common_trails import RUMP, SHOULDER_BLADES

PINK = "#ffa0b4"


@part("head/mouse", variants=["hurt"])
def head(pen):
    pen.cel(ellipse(18, -56, 12, 17), shade("skin")).fill(ellipse(20, -56, 6.5, 11), shade(PINK))
    pen.band("M-22,-20 C-24,-42 -10,-50 4,-50 C18,-50 24,-40 28,-30 L48,-20 C46,-8 26,2 6,2 L-12,0 L-24,1 L-21,-6 L-29,-10Z", "skin", 0.3)
    pen.fill("M-2,-6 Q14,-14 28,-24 L45,-19 C42,-8 20,5 -2,-6Z", "belly")
    pen.band("M-10,-42 C-4,-66 -22,-78 -36,-72 L-33,-63 L-42,-67 C-56,-52 -42,-28 -17,-31Z", "skin").fill("M-16,-41 C-12,-56 -20,-68 -28,-67 L-28,-56 L-41,-59 C-46,-46 -32,-35 -16,-41Z", PINK)
    pen.band("M-6,-46 L-4,-60 L3,-52 L10,-62 L11,-51 L19,-52 L15,-42Z", "hair").cel(ellipse(48, -21, 5, 4.6), TONGUE)
    pen.line("M-20,-25 L-4,-28", LEATHER, 4).cel(ellipse(6, -28, 12), "trim").solid(ellipse(6.5, -28, 8.8), light("glow", 0.8), 1.3)
    eyes(pen, (6.5, -27, 6.6, 6.4), (25, -33, 3, 4), iris="#7a3a8e")
    if is_hurt(pen):
        yelp(pen, 24, -5, 8, 6.5)
    pen.solid("M28,-11 L28,-2 L35,-3 L35,-13Z", WHITE, 1.3).line("M12,-12 Q22,-6 40,-14").line("M40,-24 L50,-35 M43,-14 L56,-9", INK, 1.2)


@part("back/tinker_balloon", motion="hover", root=SHOULDER_BLADES)
def balloon(pen):
    envelope = "M-84,-166 C-128,-166 -130,-116 -88,-92 L-70,-94 C-36,-124 -44,-166 -84,-166Z"
    pen.line("M-88,-92 L-54,-50 M-70,-94 L-42,-56", INK, 2.6).cel(envelope, "cloth")
    pen.solid(scaled(envelope, 0.42, 1, (-80, 0)), "#fff6e4", 1.4).solid("M-64,-144 L-53,-141 L-56,-129 L-67,-132Z", "trim", 1.3)
    pen.band("M-91,-96 L-67,-98 L-68,-89 L-89,-87Z", WOOD).shine("M-70,-158 Q-60,-156 -56,-148", 1.4)
    pen.cel(rect(-60, -58, 38, 52, 12), "metal").band(rect(-62, -24, 42, 7, 3), STEEL)
    pen.solid(ellipse(-48, -40, 7), WHITE, 1.6).line("M-48,-40 L-45,-45", "#ea2f4c")


@part("weapon/spark_gun")
def spark_gun(pen):
    """The barrel lies along the arm, so that a pointing hand aims it."""
    pen.aura_glow(21, 56, 30, "glow", 0.7).cel("M-18,-6 L24,-12 L26,4 L-18,6Z", WOOD)
    pen.band("M14,-16 L28,-16 L28,28 Q29,42 38,50 L4,50 Q13,42 14,28Z", "metal", 0.35).shine("M24,16 Q24,36 30,45", 1.1)
    pen.cel(ellipse(21, 50, 17, 5), "trim").fill(ellipse(21, 50, 11, 2.6), "glow").solid(ellipse(31, 0, 9, 11), "glow").glow(31, 0, 9, WHITE, 1)
    pen.line("M13,16 L29,16 M13,22 L29,22", deep("metal"), 2.2)


@part("hips/tool_belt")
def tool_belt(pen):
    pen.solid("M-17,4 L-11,4 L-11,22 Q-5,26 -9,34 L-12,28 L-16,28 L-19,34 Q-23,26 -17,22Z", STEEL, 1.6).cel(rect(12, 3, 15, 16, 4), LEATHER)
    studs(pen, [(20, 10)])


@part("tail/mouse", motion="tail", root=RUMP)
def tail(pen):
    pen.band(taper("M-6,14 C-60,70 -130,40 -84,4", [4, 4, 3, 1]), PINK)
