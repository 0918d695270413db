"""The catalogue of icons."""

from . import glyphs, goods, symbols
from .figure import write_centred

ICONS = {
    "gold": goods.coin,
    "gem": goods.gem,
    "hp_potion": goods.health_potion,
    "mana_potion": goods.mana_potion,
    "bean": goods.bean,
    "stamina": goods.stamina,
    "ticket": goods.ticket,
    "star": goods.gold_star,
    "star_empty": goods.empty_star,
    "lock": goods.padlock,
    "gift": goods.gift,
    "crown": goods.crown,
    "pass": goods.pass_card,
    "check": glyphs.check,
    "close": glyphs.close,
    "back": glyphs.back,
    "next": glyphs.forward,
    "plus": glyphs.plus,
    "gear": glyphs.gear,
    "home": glyphs.home,
    "retry": glyphs.retry,
    "play": glyphs.play,
    "pause": glyphs.pause,
    "video": glyphs.video,
    "sound": glyphs.sound,
    "sound_off": glyphs.sound_off,
    "music": glyphs.music,
    "music_off": glyphs.music_off,
    "info": glyphs.info,
    "no_ads": glyphs.no_ads,
    "exit": glyphs.leave,
    "swords": symbols.swords,
    "trophy": symbols.trophy,
    "hero": symbols.helmet,
    "shop": symbols.shop,
    "quest": symbols.scroll,
    "wheel": symbols.wheel,
    "hourglass": symbols.hourglass,
    "tower": symbols.tower,
    "endless": symbols.endless,
    "map": symbols.chart,
    "upgrade": symbols.upgrade,
    "attack": symbols.attack,
    "health": symbols.heart,
    "mana": symbols.drop,
    "skull": symbols.skull,
    "rate": symbols.rate,
    "social": symbols.social,
    "purify": symbols.purify,
    "power": symbols.power,
    "flame": symbols.flame,
    "flag": symbols.flag,
    "mystery": symbols.mystery,
}


def write_icon(name, markup):
    write_centred(name, 128, 128, markup, 1.96)


def draw():
    for name, picture in ICONS.items():
        write_icon(f"icons/{name}", picture())
