"""The chiselled capitals of the logo and the fight's emblems."""

from svg import INK, bounds, path, shifted, warp

from .palette import downward

HEIGHT = 70

_OCTAGON = "M15,0 L47,0 L62,15 L62,55 L47,70 L15,70 L0,55 L0,15Z"
LETTERS = {
    "A": "M0,70 L23,0 L43,0 L66,70 L46,70 L42,56 L24,56 L20,70Z M33,22 L27.5,42 L38.5,42Z",
    "D": "M0,0 L40,0 L56,16 L56,54 L40,70 L0,70Z M18,17 L18,53 L32,53 L38,47 L38,23 L32,17Z",
    "E": "M0,0 L48,0 L48,17 L18,17 L18,27 L42,27 L42,43 L18,43 L18,53 L48,53 L48,70 L0,70Z",
    "I": "M0,0 L19,0 L19,70 L0,70Z",
    "K": "M0,0 L18,0 L18,25 L37,0 L60,0 L34,33 L62,70 L39,70 L18,42 L18,70 L0,70Z",
    "N": "M0,0 L18,0 L38,36 L38,0 L56,0 L56,70 L38,70 L18,34 L18,70 L0,70Z",
    "O": _OCTAGON + " M31,9 L26,29 L11,35 L26,41 L31,61 L36,41 L51,35 L36,29Z",
    "R": "M0,0 L41,0 L53,12 L53,33 L43,42 L58,70 L37,70 L25,46 L18,46 L18,70 L0,70Z"
    " M18,16 L18,31 L31,31 L35,27 L35,20 L31,16Z",
    "S": "M12,0 L52,0 L47,17 L21,17 L18,20 L21,26 L41,27 L52,38 L52,58 L40,70 L0,70 L5,53 L30,53 L34,49 L30,43"
    " L11,42 L0,31 L0,12Z",
    "T": "M0,0 L54,0 L54,17 L36,17 L36,70 L18,70 L18,17 L0,17Z",
    "V": "M0,0 L20,0 L32,45 L44,0 L64,0 L42,70 L22,70Z",
}


def word(text, gap=6, slant=0.13):
    """The letters as one shape, centred on the origin."""
    shape, x = "", 0
    for letter in text:
        shape += shifted(LETTERS[letter], x, -HEIGHT / 2)
        x += bounds(LETTERS[letter])[2] + gap
    return warp(shape, lambda u, v: (u - (x - gap) / 2 - v * slant, v))


def gilded(shape, border):
    """Lettering in raised gold, on a thick border of the given tone."""
    _, top, _, bottom = bounds(shape)
    face = downward(top, bottom, (0, "#fffde8"), (0.48, "#ffdf4a"), (0.52, "#ffb820"), (1, "#ff8c1a"))
    layers = [  # drop, colour, stroke width
        (7, INK, 22),
        (0, INK, 22),
        (6, border.lip, 13),
        (0, border.bottom, 13),
        (4, INK, 6),
        (0, INK, 6),
        (4, "#b8500f", 1),
    ]
    relief = "".join(path(shifted(shape, 0, drop), colour, colour, width) for drop, colour, width in layers)
    return relief + path(shape, face, "#fff6c0", 1.2)
