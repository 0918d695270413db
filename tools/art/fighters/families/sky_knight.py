"""Tavrin, the scarfed knight, and his higher forms."""

from svg import INK, WHITE, ellipse, rect, scaled

from ..kit import deep, light, part
from .hero_shapes import jewel, visor

EAR = (-16, -28)


def face(pen):
    pen.cel("M-14,-38 L27,-38 C29,-24 28,-14 24,-7 C20,0 13,3 7,2 C-6,-1 -14,-10 -14,-22Z", "skin", 0.1)
    pen.fill("M-10,-34 L27,-34 L27,-26 L15,-22 L-8,-27Z", "#c9735e", 0.7)
    if pen.variant == "hurt":
        pen.shut_eye(4, -20, 6.4, 5).shut_eye(22, -20, 4.2, 4.6, far=True)
    else:
        pen.eye(4, -20, 6.4, 5.6, "#1790c8").eye(22, -20, 4.2, 5.3, "#1790c8", far=True)


def helmet(pen, ridge="main"):
    dome = (
        "M-25,-14 C-32,-40 -18,-59 3,-59 C20,-59 30,-47 30,-34 L14,-30 L-6,-33 L-6,-18 L0,0 L-14,-2 "
        "C-20,-4 -23,-8 -25,-14Z"
    )
    pen.band(dome, "metal", 0.3).shine("M-16,-46 Q-10,-55 2,-55", 2)
    pen.line("M-24,-16 Q-29,-32 -22,-44", "#b5f0ff", 2, 0.8)
    pen.cel("M-4,-59 C8,-63 20,-55 22,-40 L13,-36 C12,-48 6,-55 -4,-59Z", ridge)
    pen.band("M-14,-43 L15,-37 L31,-44 L33,-35 L15,-25 L-13,-33Z", "trim").shine("M-8,-39 Q2,-37 11,-34", 1.1)


def ear_wing(pen, size, colour, stud):
    wing = (
        "M-12,-34 C-20,-46 -32,-56 -46,-60 C-45,-52 -41,-46 -37,-43 L-49,-44 C-46,-37 -41,-33 -35,-31 L-43,-28 "
        "C-36,-21 -24,-19 -16,-22Z"
    )
    pen.band(scaled(wing, size, about=EAR), colour)
    pen.line(scaled("M-37,-43 L-22,-33 M-35,-31 L-24,-28", size, about=EAR), INK, 1.3)
    pen.cel(ellipse(-15, -26, 7.5), "trim").solid(ellipse(-15, -26, 3.2), stud, 1.4)


@part("head/sky_squire", variants=["hurt"])
def squire(pen):
    face(pen)
    pen.band("M-8,-14 Q6,-11 16,-15 L28,-12 C27,-4 22,3 14,6 C4,5 -8,0 -8,-14Z", "cloth")
    pen.fill("M-2,-8 Q10,-2 23,-8 Q10,1 -2,-8Z", deep("cloth"))
    helmet(pen)
    ear_wing(pen, 0.7, WHITE, "main")


def war_helm(pen, ridge):
    pen.solid("M-8,-15 L6,-12 L16,-16 L28,-13 L25,-3 L16,8 L0,1Z", "main")
    pen.fill("M16,-15 L27,-12.5 L24,-3 L16,7Z", light("main", 0.7))
    pen.line("M-4,-12 L6,-10 L16,-14 L26,-11", "trim", 1.8).line("M16,-14 L16,6", INK, 1.1)
    pen.band("M22,-44 L30,-68 L34,-52 L31,-36Z", "trim")
    helmet(pen, ridge)
    jewel(pen, 15, -38, 9)


@part("head/sky_knight", variants=["hurt"])
def knight(pen):
    face(pen)
    war_helm(pen, "main")
    ear_wing(pen, 0.95, "trim", "glow")


@part("head/sky_paragon", variants=["hurt"])
def paragon(pen):
    visor(pen)
    war_helm(pen, "trim")
    ear_wing(pen, 1.15, "trim", "glow")


@part("head_back/sky_plume", motion="cloth", root=(0, -56))
def plume(pen):
    pen.band("M8,-56 C4,-82 -26,-86 -52,-68 L-40,-68 C-48,-62 -54,-54 -56,-44 C-42,-54 -30,-52 -14,-44Z", "cloth")
    pen.shine("M0,-66 Q-14,-80 -34,-73", 1.6, 0.6, light("cloth", 0.6)).line("M-8,-62 Q-22,-70 -40,-68", INK, 1.3)


@part("head_back/sky_streamer", motion="cloth", root=(0, -56))
def streamer(pen):
    shape = (
        "M12,-54 C14,-92 -26,-98 -52,-82 C-66,-74 -78,-74 -92,-82 C-88,-68 -78,-62 -66,-62 C-74,-54 -86,-52 -98,-54 "
        "C-84,-38 -62,-40 -48,-50 C-36,-58 -26,-54 -14,-44Z"
    )
    pen.band(shape, "cloth").shine("M4,-70 Q-14,-92 -44,-79", 2, 0.6, light("cloth", 0.6))
    pen.line("M-4,-62 C-24,-80 -46,-64 -66,-62", deep("cloth"), 1.4)


@part("weapon/wing_blade")
def wing_blade(pen):
    pen.aura_glow(66, 0, 46, "glow", 0.5).solid(rect(-20, -3.5, 42, 7, 3), "main").cel(ellipse(-22, 0, 4.5), "trim")
    pen.band("M20,-7 L86,-10 L108,0 L86,10 L20,7Z", "metal").rune("M34,0 L88,0")
    for side in (-1, 1):
        pen.band(scaled("M15,0 C14,-12 22,-22 36,-25 L30,-16 L34,-14 L27,-8 L28,0Z", 1, side), "trim")
    jewel(pen, 22, 0, 6)
