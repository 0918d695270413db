"""Pictures of everything that is sold or given, drawn within 64 units of the origin."""

from svg import ENERGY, GOLD, INK, ellipse, glow, group, path

from . import glyphs, goods, symbols
from .accents import rays
from .containers import WOODEN, Finish, closed_chest, coin_stack, heap, open_chest, pot
from .figure import glints, resized, scatter, write_centred
from .palette import AZURE, LEAF, PALE_GOLD, STEEL, VIOLET
from .title import north_star, wings

ROYAL = Finish(VIOLET)
SKY = Finish(AZURE)

_SPARKS = glints((-48, -38, 7), (50, -22, 6), (38, -52, 4.5))
_GROUND = path(ellipse(0, 53, 56, 8), INK, opacity=0.2)
_BURST = rays(63, PALE_GOLD, 1, 12)


def _trio(piece, size=1.3):
    return (
        _GROUND
        + scatter(piece, (-33, 29, size * 0.68, -16), (33, 29, size * 0.68, 16))
        + resized(piece, 0, 52 - size * 27, size)
    )


def _hoards(piece, backing, clay, enamel, chest, royal_chest):
    """The four larger amounts of a currency: two pots, then two chests."""

    def mound(half_width, height):
        return heap(piece, backing, half_width, height)

    spill = scatter(piece, (-48, 44, 0.48, -20), (48, 44, 0.48, 20))
    overflow = spill + scatter(piece, (-31, 51, 0.38, 14), (30, 51, 0.38, -10))
    crowned = mound(44, 38) + group(goods.crown(), 2, -42, 0.72, 8)
    return [
        _GROUND + group(pot(clay, mound(33, 32)), 0, 6, 0.88),
        _GROUND + pot(enamel, mound(35, 40)) + spill + _SPARKS,
        _GROUND + group(open_chest(chest, mound(42, 30)), 0, 2, 0.95) + _SPARKS,
        _BURST + _GROUND + open_chest(royal_chest, crowned) + overflow + _SPARKS,
    ]


def _gold_rows():
    coin = goods.coin()
    stacks = group(coin_stack(9), 2, 30) + group(coin_stack(6), -32, 40) + group(coin_stack(4), 35, 42)
    few = [_trio(coin, 1.35), _GROUND + stacks + group(coin, 0, 34, 0.8) + _SPARKS]
    return few + _hoards(
        coin, "#d8801a", Finish("#d8783c", "#f0b878", PALE_GOLD), Finish("#2fa870"), WOODEN, Finish("#e8384c")
    )


def _gem_rows():
    gem = goods.gem()
    cluster = scatter(gem, (-29, -5, 0.85, -28), (29, -5, 0.85, 28), (0, -22, 1))
    few = [_trio(gem, 1.25), cluster + _trio(gem, 1.2) + _SPARKS]
    return few + _hoards(gem, "#901880", Finish("#5a78d8", STEEL), Finish("#18b0b8"), Finish(AZURE, STEEL), ROYAL)


def _item_rows():
    rows = []
    for item, colour in ((goods.health_potion(), "#e8384c"), (goods.mana_potion(), AZURE), (goods.bean(), "#3cb048")):
        stock = scatter(
            item, (-14, -32, 0.66, -10), (16, -32, 0.66, 12), (-28, -13, 0.7, -20), (28, -13, 0.7, 20), (0, -16, 0.8)
        )
        rows += [_trio(item, 1.36), _GROUND + open_chest(Finish(colour), stock) + _SPARKS]
    return rows


def _starter_pack():
    stock = scatter(goods.health_potion(), (-27, -17, 0.72, -20)) + scatter(goods.mana_potion(), (28, -17, 0.72, 20))
    front = (
        group(goods.coin(), -46, 42, 0.56) + group(goods.gem(), 46, 43, 0.56, 16) + group(goods.bean(), 24, 49, 0.42)
    )
    return _BURST + _GROUND + open_chest(WOODEN, stock + group(symbols.helmet(), 0, -28, 0.95)) + front


def _three_helmets(left, middle, right):
    return group(left, -36, 32, 0.76, -10) + group(right, 36, 32, 0.76, 10) + resized(middle, 0, 14, 1.35)


def _offers():
    helmet = symbols.helmet
    knights = _three_helmets(helmet(), helmet(GOLD, AZURE), helmet(mask=AZURE))
    brutes = _three_helmets(
        *(helmet(metal, "#6a3ac8", "#ffe04a", horned=True) for metal in ("#8c94b8", "#e8584c", "#48b8a0"))
    )
    back_row = group(helmet(VIOLET, "#3a3a8c"), -36, -12, 0.72, -14) + group(
        helmet(LEAF, GOLD, horned=True), 36, -12, 0.72, 14
    )
    everyone = _three_helmets(helmet("#e8584c", VIOLET, "#ffe04a", horned=True), helmet(), helmet(GOLD, AZURE))
    loot = scatter(goods.coin(), (-40, 38, 0.66), (-20, 47, 0.5)) + scatter(
        goods.gem(), (40, 39, 0.66, 16), (20, 48, 0.5, -12)
    )
    return {
        "pack_starter": _starter_pack(),
        "pack_astrion": _BURST + group(wings(), 0, -12, 0.36) + group(north_star(), 0, -38, 0.46) + knights,
        "pack_gravik": _BURST + resized(symbols.flame(), 0, -14, 1.6) + brutes,
        "pack_all_heroes": _BURST + back_row + group(everyone, 0, 6) + group(goods.crown(), 0, -34, 0.92),
        "pass": _BURST + group(wings(), 0, -14, 0.36) + resized(goods.pass_card(), 0, 2, 1.55) + loot,
        "no_ads": _BURST + group(glyphs.no_ads(), scale=1.6) + _SPARKS,
        "online_reward": glow(0, 0, 62, ENERGY, 0.8) + resized(symbols.hourglass(), 0, -4, 1.7, 8) + loot + _SPARKS,
        "gift": _BURST + _GROUND + resized(goods.gift(), 0, 0, 1.75) + loot + _SPARKS,
    }


def _chests():
    star = goods.gold_star()
    stars = scatter(star, (-26, -12, 0.62, -20), (26, -12, 0.62, 20), (0, -26, 1))
    return {
        "chest_closed": _GROUND + group(closed_chest(WOODEN), 0, 4, 1.12),
        "chest_open": _GROUND + open_chest(WOODEN, "", shine=INK),
        "star_chest_closed": _GROUND + group(closed_chest(SKY) + group(star, 0, 2, 0.78), 0, 4, 1.12),
        "star_chest_open": _BURST + _GROUND + open_chest(SKY, stars) + _SPARKS,
    }


def draw():
    singles = {
        "gold": goods.coin,
        "gem": goods.gem,
        "hp_potion": goods.health_potion,
        "mana_potion": goods.mana_potion,
        "bean": goods.bean,
        "stamina": goods.stamina,
    }
    pictures = {
        name: resized(single(), 0, 0, 1.85) + glints((-52, -12, 7), (46, -46, 8)) for name, single in singles.items()
    }
    for tab, rows in (("gold", _gold_rows()), ("gem", _gem_rows()), ("item", _item_rows())):
        pictures |= {f"{tab}_{row}": picture for row, picture in enumerate(rows, 1)}
    for name, picture in (pictures | _offers() | _chests()).items():
        write_centred(f"products/{name}", 256, 256, picture, 1.96)
