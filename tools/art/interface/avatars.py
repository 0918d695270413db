"""What a round portrait shows when there is nobody to show."""

from svg import GOLD, INK, ellipse, group, line, path

from .figure import write_centred

_HEAD = "M0,-46 C20,-46 30,-32 30,-12 C30,8 18,22 0,26 C-18,22 -30,8 -30,-12 C-30,-32 -20,-46 0,-46Z"
_SHOULDERS = "M-56,63 C-56,38 -36,30 -14,26 L14,26 C36,30 56,38 56,63Z"
_VISOR = "M-21,-18 L0,-13 L21,-18 L19,-6 L5,-3 L3,14 L-3,14 L-5,-3 L-19,-6Z"


def _bust(colour):
    return path(_SHOULDERS, colour) + path(_HEAD, colour)


def draw():
    write_centred("ui/elip_avt", 128, 128, _bust("#9fd4ff") + path(_VISOR, "#2a72ea"))
    # A shade small enough for the ring to show all of it, and a gold question that reads at any size.
    shade = group(_bust("#40307e"), 0, 10, 0.84)
    hook = "M-15,-30 C-15,-50 16,-50 16,-31 C16,-18 0,-18 0,-3"
    question = line(hook, INK, 17) + path(ellipse(0, 15, 8.5), INK)
    question += line(hook, GOLD, 9) + path(ellipse(0, 15, 5), GOLD)
    write_centred("ui/unknown_avt", 128, 128, shade + question)
