"""The vulture lancer, who dives on whatever looks tired."""

from svg import INK, ellipse, polar, rect, scaled, taper, turned

from ..kit import BONE, deep, part, shade
from .common_beasts import GULLET, eyes, feather, haft, is_hurt
from .common_trails import SHOULDER_BLADES


@part("head/vulture", variants=["hurt"])
def head(pen):
    pen.band("M-30,4 L-40,-8 L-29,-10 L-36,-25 L-23,-21 L-22,-36 L-10,-22 L18,-14 L31,-12 L24,-4 L32,5 L19,6 L18,18 L8,11 L0,21 L-7,11 L-19,17 L-19,7Z", "belly", 0.3)
    pen.band("M-8,-2 C-16,-20 -10,-34 -2,-42 L18,-32 Q4,-20 10,-3 Q2,4 -8,-2Z", "skin").line("M-9,-12 Q-1,-9 7,-12 M-9,-20 Q-1,-17 7,-20", deep("skin"), 1.3)
    pen.cel("M-8,-46 C-8,-70 28,-72 35,-52 L32,-30 C14,-22 -8,-28 -8,-46Z", "skin").shine("M4,-60 Q14,-66 25,-60", 2)
    pen.solid("M20,-38 L46,-38 L36,-28Z", GULLET)
    pen.band(turned("M17,-38 L53,-35 Q44,-25 22,-28Z", 28 if is_hurt(pen) else 0, (18, -36)), shade("beak"))
    pen.band("M16,-36 Q26,-42 31,-53 C52,-56 68,-46 63,-28 Q61,-21 56,-18 Q56,-32 46,-35Z", "beak")
    pen.fill("M50,-51 C62,-47 65,-36 61,-27 L57,-22 Q56,-32 49,-35 Q54,-42 50,-51Z", "#4a3058").fill(ellipse(37, -46, 3, 1.6), INK)
    pen.fill(ellipse(13, -46, 10.5, 8.5), deep("skin"))
    eyes(pen, (14, -47, 7.6, 5.8), iris="#ffa11c")


@part("back/vulture_wings", motion="wings", root=SHOULDER_BLADES)
def wings(pen):
    for side in (-0.7, 1):
        for index, length in enumerate((76, 80, 76, 70, 62, 52)):
            x, y = -66 + index * 8, -100 + index * 9
            tip = polar(x, y, length, -92 - index * 15)
            curve = f"M{x},{y} Q{(x + tip[0]) / 2 - 5:.1f},{(y + tip[1]) / 2 - 6:.1f} {tip[0]:.1f},{tip[1]:.1f}"
            feather(pen, scaled(curve, side, 1), 9, "cape" if index % 2 else shade("cape"))
        pen.band(scaled("M-8,-54 Q-34,-70 -46,-104 Q-60,-120 -96,-104 L-82,-97 L-92,-84 L-74,-84 L-78,-66 L-62,-70 L-60,-52 L-48,-58 L-40,-38 L-8,-36Z", side, 1), "plume", 0.3)


@part("weapon/bone_pike")
def pike(pen):
    pen.band("M62,-2 Q50,-20 26,-30 L36,-18 L22,-14 Q40,-8 50,0Z", "cloth")
    haft(pen, -56, 70, "#6a4470").band("M68,-5 L66,-15 L82,-8 L82,-13 L118,0 L82,13 L82,8 L66,15 L68,5Z", BONE, 0.4)
    pen.line("M74,0 L106,0", deep(BONE), 1.4).solid(rect(58, -5.5, 11, 11, 2), "trim").fill(taper("M86,5 L108,1", [1.6, 0]), "#ffffff")
