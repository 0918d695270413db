"""What trails behind many families: scarves, capes, tails, wings and halos."""

from svg import INK, WHITE, ellipse, polar, scaled, shifted, star, taper, turned

from ..kit import deep, light, part, shade

NAPE = (-12, -62)
RUMP = (-6, 12)
SHOULDER_BLADES = (0, -50)


@part("back/scarf", motion="cloth", root=NAPE)
def scarf(pen):
    lower = "M-12,-60 C-36,-52 -50,-36 -72,-40 C-84,-42 -94,-36 -104,-22 L-102,-38 L-114,-38 C-100,-54 -86,-57 -72,-54 C-52,-50 -40,-64 -14,-68Z"
    upper = "M-12,-58 C-40,-52 -54,-66 -72,-70 C-90,-74 -104,-60 -126,-68 L-114,-75 L-124,-86 C-102,-80 -92,-92 -70,-87 C-50,-82 -40,-68 -14,-69Z"
    pen.band(lower, shade("cloth"), 0.1).band(upper, "cloth", 0.1)
    pen.shine("M-30,-62 C-50,-62 -60,-80 -92,-78", 1.4, 0.8, shade("cloth"))


def cloak(pen, hem):
    pen.band(f"M20,-62 L-22,-64 C-56,-58 -74,-18 -116,-10 {hem} L18,0Z", "cape", 0.2)
    pen.fill("M-28,-44 Q-48,-8 -71,12 Q-44,0 -28,-44Z M-22,-30 Q-30,6 -46,30 Q-20,14 -22,-30Z", INK, 0.3)


@part("back/cape", motion="cloth", root=NAPE)
def cape(pen):
    cloak(pen, "C-108,8 -94,14 -80,12 C-78,28 -62,36 -46,32 C-38,46 -18,44 -6,34")


@part("back/rags", motion="cloth", root=NAPE)
def rags(pen):
    cloak(pen, "L-86,2 L-100,26 L-58,18 L-56,48 L-36,28 L-22,54 L-8,30")


@part("back/bat_wings", motion="wings", root=SHOULDER_BLADES)
def bat_wings(pen):
    membrane = "M-10,-48 L-54,-102 C-80,-96 -104,-72 -112,-44 Q-94,-54 -86,-28 Q-68,-44 -56,-16 Q-38,-34 -14,-18Z"
    fingers = "M-54,-100 Q-78,-66 -86,-29 M-54,-100 Q-58,-56 -56,-17"
    arm = "M-10,-42 L-55,-94 C-78,-90 -100,-70 -113,-42 C-108,-76 -84,-100 -58,-105 L-50,-118 L-48,-103 L-6,-56Z"
    for side in (-0.72, 1):
        pen.band(scaled(membrane, side, 1), "belly", 0.4).line(scaled(fingers, side, 1), shade("skin"), 3)
        pen.band(scaled(arm, side, 1), "skin")


@part("back/light_wings", motion="wings", root=SHOULDER_BLADES)
def light_wings(pen):
    for side in (-0.8, 1):
        pen.aura_glow(-70 * side, -60, 70, "glow", 0.4)
        for angle, length in ((126, 62), (104, 80), (82, 96), (58, 106)):

            def feather(shape):
                return scaled(shifted(turned(scaled(shape, length / 100, 1), -90 - angle), -30, -50), side, 1)

            blade = feather("M0,0 L62,10 L110,2 L68,-10Z")
            pen.aura(blade, stroke=deep("glow"), width=4).aura(blade, "glow")
            pen.aura(feather("M10,0 L62,8.5 L106,2Z"), WHITE, opacity=0.85)
        pen.band(scaled("M-14,-44 C-34,-42 -52,-54 -62,-82 C-46,-68 -30,-66 -14,-60Z", side, 1), "trim")


@part("head_back/halo", motion="hover", root=(-2, -38))
def halo(pen):
    pale, edge, ring = light("trim", 0.9), shade("trim"), ellipse(-2, -38, 44)
    pen.aura_glow(-2, -38, 66, WHITE, 0.55)
    for angle in (-29, 0, 29, 57, 86):
        pen.aura(star(*polar(-2, -38, 52, angle), 9, 3, turn=angle), pale, edge, 1.2)
    pen.aura(ring, stroke=edge, width=6).aura(ring, stroke=pale, width=3.6)


@part("tail/thin", motion="tail", root=RUMP)
def thin_tail(pen):
    pen.band(taper("M-6,12 C-60,40 -110,10 -92,-44", [5, 5, 6, 6]), "skin").cel(ellipse(-92, -46, 7, 9), "belly")


@part("tail/bushy", motion="tail", root=RUMP)
def bushy_tail(pen):
    shape = "M-10,8 C-30,4 -44,-12 -66,-10 C-78,-8 -88,-14 -94,-22 C-96,-8 -92,2 -86,8 L-94,10 C-84,22 -72,26 -62,26 L-66,33 C-44,36 -22,28 -10,20Z"
    pen.band(shape, "skin")
    pen.fill("M-72,-8 C-82,-9 -88,-14 -93,-19 C-94,-8 -90,2 -84,9 L-91,11 L-76,21 L-78,10 L-69,8 L-76,1Z", "belly")
