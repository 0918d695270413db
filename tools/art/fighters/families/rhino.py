"""Brogh, the rhino warlord, under his own war banners."""

from svg import INK, WHITE, ellipse, polar, polygon, rect, shifted, star, turned

from ..kit import BONE, deep, part, shade
from .common_arms import outward
from .common_beasts import eyes, haft, is_hurt, studs, yelp
from .common_trails import NAPE


@part("head/rhino", variants=["hurt"])
def head(pen):
    pen.cel("M-2,-48 Q-8,-66 2,-74 Q14,-62 9,-46Z", shade("skin"))
    if is_hurt(pen):
        yelp(pen, 30, 2, 17, 10)
    pen.cel(turned("M-16,-14 L49,-6 Q50,8 34,10 Q-12,14 -16,-14Z", 18 if is_hurt(pen) else 0, (-8, -8)), shade("skin"))
    pen.band("M-27,-14 C-32,-40 -16,-53 2,-52 Q18,-50 26,-36 L48,-29 C58,-22 58,-8 52,0 Q36,-6 12,-4 Q-18,8 -27,-14Z", "skin", 0.3)
    pen.solid("M13,-4 Q28,-7 44,-3 Q30,4 14,2Z", WHITE, 1.6).line("M22,-5 L22,2 M29,-5 L29,2 M36,-4 L36,0", INK, 1.1)
    pen.solid("M8,3 Q4,-8 9,-16 Q12,-7 17,1Z", BONE, 1.6).fill(turned(ellipse(47, -15, 2.4, 4), 25, (47, -15)), INK)
    pen.band("M-28,-22 C-32,-46 -14,-57 4,-55 Q20,-52 30,-36 L20,-27 L-4,-38 L-7,-14 L-22,-6Z", "metal", 0.3)
    pen.line("M-21,-11 L-10,-17 L-7,-42 L19,-31", "trim", 2.6).shine("M-4,-51 Q8,-51 15,-44", 1.4, 0.6)
    pen.fill("M-4,-36 L19,-26 L12,-18 L2,-19 L-1,-8 L-4,-20Z", "cloth")
    eyes(pen, (7, -25, 7.4, 5.2), white="#ffe03a", iris="#c02a2a")
    pen.band("M18,-35 Q24,-46 21,-60 Q34,-50 32,-32Z", BONE).band("M32,-29 C44,-42 48,-60 44,-82 C64,-62 62,-38 53,-23 Q42,-22 32,-29Z", BONE, 0.3)
    pen.band("M37,-37 Q48,-32 58,-35 L55,-26 Q44,-23 32,-29Z", "trim").rune("M50,-62 L53,-53 L49,-48 L51,-41")
    pen.cel("M-18,-40 Q-38,-50 -36,-68 Q-14,-64 -10,-46Z", "skin").fill("M-19,-46 Q-30,-52 -31,-62 Q-20,-58 -19,-46Z", deep("skin"))
    studs(pen, [(-19, -24), (-18, -32)])


@part("torso/warlord_mail")
def mail(pen):
    pen.cel("M-22,-22 L30,-22 L24,2 L6,8 L-18,2Z", shade("metal")).line("M-20,-10 L6,-4 L27,-11", "trim", 2.2)
    pen.cel("M-32,-50 L-18,-66 L22,-66 L35,-50 L32,-26 L8,-14 L-26,-26Z", "metal").band("M-28,-35 L8,-24 L33,-35 L32,-26 L8,-14 L-26,-26Z", "trim")
    pen.band(star(8, -30, 13, 8), "trim").solid(ellipse(8, -30, 5, 6.4), "glow", 1.5).glow(8, -31, 6, WHITE, 1)


@part("upper_arm/warlord_pauldron", variants=["far"])
def pauldron(pen):
    for spike in ("M-17,0 Q-32,-4 -35,-22 Q-24,-12 -12,-11Z", "M-10,-12 Q-20,-22 -17,-38 Q-10,-24 0,-17Z"):
        pen.band(outward(pen, spike), BONE)
    pen.cel("M-16,8 L16,8 L15,20 L0,25 L-16,20Z", shade("metal")).cel("M-20,7 L-17,-11 L-2,-19 L14,-13 L19,7 L0,15Z", "metal")
    pen.band("M-20,1 L0,8 L18,1 L19,8 L0,16 L-20,8Z", "trim").shine("M0,-15 Q10,-12 13,-4", 1.3, 0.6)
    studs(pen, [(-9, -3), (0, 0), (9, -3)], 1.4)


@part("back/war_banners", motion="cloth", root=NAPE)
def banners(pen):
    for degrees, colour in ((-34, shade("cloth")), (-12, "cloth")):

        def raised(shape):
            return shifted(turned(shape, degrees), -16, -50)

        pen.band(raised("M0,-98 Q-26,-104 -58,-92 L-44,-84 L-60,-72 L-46,-68 L-54,-54 Q-24,-64 0,-58Z"), colour)
        pen.line(raised("M-10,-92 L-20,-80 L-10,-68 M-22,-92 L-32,-80 L-22,-68"), "trim", 3.6)
        pen.solid(raised(rect(-2.4, -102, 4.8, 102)), shade("metal")).cel(raised("M0,-118 L6,-104 L0,-98 L-6,-104Z"), "trim")


@part("weapon/meteor_maul")
def maul(pen):
    pen.aura_glow(62, 0, 56, "glow", 0.7)
    haft(pen, -28, 50, "metal")
    for degrees in range(-30, 240, 48):
        pen.band(polygon([polar(62, 0, 19, degrees - 18), polar(62, 0, 35, degrees), polar(62, 0, 19, degrees + 18)]), "trim")
    pen.cel(star(62, 0, 23, 21.5, 5), "metal").glow(62, 0, 18, "glow", 0.7).rune("M48,-10 L58,-4 L62,6 L74,12 M58,-4 L68,-8 L72,-16 M62,6 L54,14")
