"""The story map's level markers: a medal for the number, standing on an islet."""

from svg import GOLD, INK, WHITE, ellipse, glow, group, path, write_sprite

from . import goods, symbols
from .buttons import disc
from .figure import Figure, both_sides, write_centred
from .palette import BONE, GILT, PALE_GOLD, SILVER, TONES, Tone, downward
from .title import island, wings

_ASHEN = Tone("#9c9cc8", "#62609c", "#444078")


def _node(tone, metal=GILT, turf="#5cc46a", behind="", before=""):
    return group(island(turf), 0, 34, (0.66, 0.5)) + behind + disc(46, tone, metal) + before


def _horns(colour):
    return both_sides(Figure().solid("M38,-10 C74,-16 80,-50 62,-76 C60,-52 48,-42 26,-38Z", colour).done())


def _to_be_continued():
    cloud = Figure(outline=7, inner_line=0.1)
    puffs = "".join(
        ellipse(*puff)
        for puff in ((-48, 14, 27), (48, 14, 27), (-20, -12, 35), (24, -6, 29), (-15, 22, 27), (17, 22, 27))
    )
    cloud.flat(puffs, INK).paint(puffs, downward(-40, 50, WHITE, WHITE, "#c8b4f0"))
    return cloud.paint("".join(ellipse(x, 12, 8) for x in (-27, 0, 27)), "#7a5ad8").done()


def _lair():
    """The islet that a chapter's boss hovers over: scorched turf, and dark shards at its back."""
    shards = Figure(outline=6, inner_line=1.6)
    for x, height, lean in ((-74, 58, -8), (-50, 38, -4), (58, 46, 6), (80, 64, 10)):
        shards.solid(f"M{x - 11},8 L{x + lean},{8 - height} L{x + 11},8Z", "#6a4ab0")
    return shards.done() + group(island("#a8578e"), 0, 0, (1.05, 0.42))


def draw():
    lock = group(goods.padlock(), 40, 32, 0.62)
    skull = group(symbols.skull(), 0, -52, 0.7)
    nodes = {
        "open": _node(TONES["blue"]),
        "current": _node(TONES["gold"], behind=glow(0, 0, 96, PALE_GOLD) + group(wings(WHITE), 0, 8, (0.55, 0.7))),
        "cleared": _node(TONES["green"]),
        "locked": _node(_ASHEN, SILVER, "#8c94b8", before=lock),
        "boss": _node(TONES["red"], behind=_horns(BONE), before=skull),
        "boss_locked": _node(_ASHEN, SILVER, "#8c94b8", _horns("#b8b4d8"), skull + lock),
        "continued": _to_be_continued(),
    }
    for name, node in nodes.items():
        write_centred(f"map/node_{name}", 204, 204, node)
    write_sprite("map/lair", 240, 112, group(_lair(), 120, 58))
    for name, colour in (("lit", GOLD), ("dim", "#8c88c0")):
        trail = path("M13,13 L35,13", stroke=INK, width=22) + path("M13,13 L35,13", stroke=colour, width=13)
        write_sprite(f"map/trail_{name}", 48, 26, trail, slice=(14, 0, 14, 0))
