"""A medallion for each kind of quest and achievement."""

from svg import group

from . import glyphs, goods, symbols
from .buttons import disc
from .figure import write_centred
from .palette import TONES

MEDALLIONS = {
    "easy": (symbols.attack, "green"),
    "normal": (symbols.swords, "blue"),
    "hard": (symbols.flame, "purple"),
    "kill": (symbols.skull, "red"),
    "video": (glyphs.video, "teal"),
    "upgrade": (symbols.upgrade, "blue"),
    "hero_level": (goods.crown, "purple"),
    "summon": (symbols.helmet, "blue"),
    "spin": (symbols.wheel, "purple"),
    "endless": (symbols.endless, "neutral"),
    "tower": (symbols.tower, "teal"),
    "complete": (symbols.scroll, "red"),
    "like": (symbols.heart, "teal"),
    "group": (symbols.social, "purple"),
}


def draw():
    for name, (picture, tone) in MEDALLIONS.items():
        write_centred(f"quests/{name}", 128, 128, disc(53, TONES[tone]) + group(picture(), scale=1.35))
