"""The streaks that a blow leaves in the air. Every fighter has them; a move shows one by its variant."""

from svg import WHITE, taper

from ..kit import part

STREAKS = {
    "thrust": ["M104,22 C184,2 184,-84 104,-104", "M-10,-84 L132,-66", "M0,10 L128,-10"],
    "kick": ["M10,92 C80,96 134,56 138,-28", "M30,62 C70,60 100,36 106,0"],
    "rise": ["M10,84 C130,70 176,-40 108,-140", "M46,44 C104,24 120,-36 98,-88"],
    "chop": ["M-20,-168 C100,-176 190,-90 158,16", "M30,-132 C96,-124 136,-76 132,-22"],
}


@part("swish/swish", variants=STREAKS)
def swish(pen):
    for curve, width in zip(STREAKS.get(pen.variant, []), (15, 6, 6)):
        pen.aura(taper(curve, [0, width * 0.4, width * 1.9, 0]), "glow", opacity=0.75)
        pen.aura(taper(curve, [0, 0, width * 1.1, 0]), WHITE)
