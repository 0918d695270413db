"""What a round portrait shows when there is nobody to show."""

from svg import INK, WHITE, ellipse, line, path

from .figure import flipped, write_centred

_HEAD = "M0,-46 C20,-46 30,-32 30,-12 C30,8 18,22 0,26 C-18,22 -30,8 -30,-12 C-30,-32 -20,-46 0,-46Z"
_SHOULDERS = "M-56,63 C-56,38 -36,30 -14,26 L14,26 C36,30 56,38 56,63Z"
_VISOR = "M-21,-18 L0,-13 L21,-18 L19,-6 L5,-3 L3,14 L-3,14 L-5,-3 L-19,-6Z"
_HORN = "M26,-26 C42,-30 46,-44 42,-54 C36,-44 28,-42 16,-42Z"


def _bust(colour, *extras):
    return "".join(path(shape, colour) for shape in (_SHOULDERS, _HEAD, *extras))


def draw():
    write_centred("ui/elip_avt", 128, 128, _bust("#9fd4ff") + path(_VISOR, "#2a72ea"))
    question = line("M-10,-22 C-10,-36 11,-36 11,-23 C11,-14 0,-14 0,-4", WHITE, 7) + path(ellipse(0, 9, 4.4), WHITE)
    write_centred("ui/unknown_avt", 128, 128, _bust(INK, _HORN, flipped(_HORN)) + question)
