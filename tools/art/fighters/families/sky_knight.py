"""Tavrin, the scarfed knight."""

from svg import INK, WHITE, ellipse, scaled

from ..kit import deep, part

EAR = (-16, -28)


def face(pen):
    pen.cel("M-14,-38 L27,-38 C29,-24 28,-14 24,-7 C20,0 13,3 7,2 C-6,-1 -14,-10 -14,-22Z", "skin", 0.1)
    pen.fill("M-10,-34 L27,-34 L27,-26 L15,-22 L-8,-27Z", "#c9735e", 0.7)
    if pen.variant == "hurt":
        pen.shut_eye(4, -20, 6.4, 5).shut_eye(22, -20, 4.2, 4.6, far=True)
    else:
        pen.eye(4, -20, 6.4, 5.6, "#1790c8").eye(22, -20, 4.2, 5.3, "#1790c8", far=True)


def helmet(pen, ridge="main"):
    dome = "M-25,-14 C-32,-40 -18,-59 3,-59 C20,-59 30,-47 30,-34 L14,-30 L-6,-33 L-6,-18 L0,0 L-14,-2 C-20,-4 -23,-8 -25,-14Z"
    pen.band(dome, "metal", 0.3).shine("M-16,-46 Q-10,-55 2,-55", 2)
    pen.line("M-24,-16 Q-29,-32 -22,-44", "#b5f0ff", 2, 0.8)
    pen.cel("M-4,-59 C8,-63 20,-55 22,-40 L13,-36 C12,-48 6,-55 -4,-59Z", ridge)
    pen.band("M-14,-43 L15,-37 L31,-44 L33,-35 L15,-25 L-13,-33Z", "trim").shine("M-8,-39 Q2,-37 11,-34", 1.1)


def ear_wing(pen, size, colour, stud):
    wing = "M-12,-34 C-20,-46 -32,-56 -46,-60 C-45,-52 -41,-46 -37,-43 L-49,-44 C-46,-37 -41,-33 -35,-31 L-43,-28 C-36,-21 -24,-19 -16,-22Z"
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
