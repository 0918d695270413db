"""The eight places of the world, each with its own colours and its own shapes."""

from typing import Callable, NamedTuple

from . import buildings, horizons, islands, motes, palettes, pillars, props, skies, terraces
from .islands import Isle
from .motes import Weather
from .palettes import Palette
from .terraces import Terrace


class Realm(NamedTuple):
    sky: list  # five colours, zenith to horizon
    sunlight: list  # core, halo
    wonder: Callable
    starry: bool
    bank: Callable
    bank_tones: list
    row: Callable
    row_tones: list  # three rows, far to near
    cloud_tones: list
    palette: Palette
    underside: Callable
    isles: list  # the landmark, the lesser building, and two of wild ground
    terrace: Terrace
    weather: Weather


def _tones(*rows):
    return [row.split() for row in rows]


DAWN = Realm(
    sky="#2440b0 #3a72dc #7298ee #c8a8ec #ffbcc4".split(),
    sunlight="#fffbe4 #ffc0c4".split(),
    wonder=skies.cirrus,
    starry=False,
    bank=horizons.cloud_bank,
    bank_tones="#fcd8e4 #aca4f0 #f4b8d0".split(),
    row=horizons.cloud_row,
    row_tones=_tones("#fff0d8 #fcccc8 #dcaadc", "#fad4dc #c8a4e4 #9c8cdc", "#c4b0f0 #8c80dc #6864c8"),
    cloud_tones="#fff0f0 #d4ccf8 #9ca4f0".split(),
    palette=palettes.DAWN,
    underside=islands.crags,
    isles=[
        Isle(
            [
                (props.beacon, -56, 1.1),
                (props.beacon, 56, 1.1),
                (buildings.temple, 0, 1),
                (props.blossom, -80, 0.9),
                (props.tree, 82, 0.75),
            ],
            38,
        ),
        Isle([(props.tree, -58, 1.1), (buildings.windmill, 6, 1.1), (props.blossom, 64, 0.8)]),
        Isle([(props.arch, 0, 1.4), (props.broken_column, 58, 0.8), (props.tree, -66, 1)], -36),
        Isle([(props.tree, -44, 1.2), (props.blossom, 0, 1.6), (props.tree, 54, 1)], 30),
    ],
    terrace=Terrace(
        terraces.ROUND, terraces.balustrade, terraces.pennants, pillars.shrine, (props.blossom, props.beacon)
    ),
    weather=Weather(motes.petal, (-0.9, -0.45)),
)

VERDANT = Realm(
    sky="#0e6478 #22989c #6cc8ac #bce8a8 #f4f8b8".split(),
    sunlight="#ffffe4 #f4ffb0".split(),
    wonder=skies.sunbeams,
    starry=False,
    bank=horizons.tree_bank,
    bank_tones="#b4e8b0 #68bca0 #c4e8ac".split(),
    row=horizons.canopy_row,
    row_tones=_tones("#e8f8b0 #a8dc98 #78c094", "#b4e888 #5cb47c #388c78", "#6cc474 #2c806c #1c5860"),
    cloud_tones="#f8ffe0 #c0ecd0 #78c8b4".split(),
    palette=palettes.VERDANT,
    underside=islands.roots,
    isles=[
        Isle([(buildings.great_tree, 0, 1), (props.mushroom, -68, 0.7), (props.fern, 74, 0.8)], 52),
        Isle([(props.tree, -62, 1.3), (buildings.stilt_village, 8, 1.2), (props.fern, 76, 0.8)]),
        Isle([(props.mushroom, -8, 2), (props.mushroom, 50, 1.1), (props.mushroom, -56, 0.8), (props.fern, 20, 0.7)]),
        Isle([(props.tree, 24, 2), (props.arch, -42, 1), (props.fern, 70, 0.9)], -10),
    ],
    terrace=Terrace(terraces.ROUND, terraces.hedge, terraces.creepers, pillars.trunk, (props.mushroom, props.tree)),
    weather=Weather(motes.leaf, (0.6, -0.6)),
)

AMBER = Realm(
    sky="#58287c #a8447c #e87860 #fca85c #ffd888".split(),
    sunlight="#fff4c4 #ffc870".split(),
    wonder=skies.low_sun,
    starry=False,
    bank=horizons.mesa_bank,
    bank_tones="#f8a874 #c86c74 #fcc080".split(),
    row=horizons.dune_row,
    row_tones=_tones("#ffe4a0 #ec9c70 #f4b074", "#fcc478 #c86c60 #dc8860", "#e89860 #8c4058 #a85454"),
    cloud_tones="#ffdca0 #f49c80 #d06c78".split(),
    palette=palettes.AMBER,
    underside=islands.strata,
    isles=[
        Isle([(props.obelisk, -72, 1.1), (buildings.ziggurat, 0, 1), (props.palm, 76, 1)], -44),
        Isle([(buildings.sun_gate, 0, 1.15), (props.broken_column, -68, 0.9), (props.palm, 68, 0.9)]),
        Isle([(props.obelisk, 0, 1.9), (props.broken_column, 44, 1.1), (props.palm, -52, 1.2)], 34),
        Isle([(props.palm, -60, 1.1), (props.arch, -4, 1.3), (props.palm, 48, 1.5)]),
    ],
    terrace=Terrace(
        terraces.CORBELLED, terraces.battlement, terraces.inlay, pillars.stele, (props.palm, props.obelisk)
    ),
    weather=Weather(motes.sand, (3, -0.2)),
)

FROST = Realm(
    sky="#142868 #2450a0 #5490d0 #9cccec #e0f4fc".split(),
    sunlight="#ffffff #d0f4ff".split(),
    wonder=skies.moon,
    starry=True,
    bank=horizons.spire_bank,
    bank_tones="#e8f6ff #6c9cd8 #c4e2f8".split(),
    row=horizons.peak_row,
    row_tones=_tones("#ffffff #94bce8 #c4def8", "#f0faff #6894d4 #94b8e8", "#c8e4fc #3c60b0 #5c80c8"),
    cloud_tones="#f4fcff #b8d8f4 #78a8e0".split(),
    palette=palettes.FROST,
    underside=islands.icicles,
    isles=[
        Isle([(buildings.ice_palace, 0, 1), (props.pine, -74, 0.9), (props.crystals, 76, 0.7)]),
        Isle([(props.pine, -50, 1.2), (buildings.watchtower, 4, 1.15), (props.pine, 60, 0.9), (props.pine, -74, 0.7)]),
        Isle([(props.crystals, 0, 2.1), (props.crystals, -58, 0.9), (props.pine, 62, 0.9)]),
        Isle([(props.pine, -8, 1.8), (props.pine, -50, 1.2), (props.pine, 36, 1.3), (props.crystals, 72, 0.6)]),
    ],
    terrace=Terrace(
        terraces.POINTED, terraces.balustrade, terraces.frost, pillars.icicle, (props.pine, props.crystals)
    ),
    weather=Weather(motes.snowflake, (-0.5, -1.1)),
)

EMBER = Realm(
    sky="#240c2c #501838 #942c3c #dc5434 #ff9c40".split(),
    sunlight="#ffe090 #ff8030".split(),
    wonder=skies.eclipse,
    starry=False,
    bank=horizons.volcano_bank,
    bank_tones="#ffc050 #64243c #dc5834".split(),
    row=horizons.peak_row,
    row_tones=_tones("#c85040 #8c3040 #ff9838", "#883448 #4c1c38 #e05828", "#58284c #28102c #8c2828"),
    cloud_tones="#f08858 #7c3048 #a83c3c".split(),
    palette=palettes.EMBER,
    underside=islands.basalt,
    isles=[
        Isle([(props.gear, -62, 1.1), (buildings.forge, 0, 1), (props.brazier, 80, 0.8)], 0),
        Isle([(buildings.anvil, 2, 1.1), (props.brazier, -70, 0.9), (props.brazier, 70, 0.9)]),
        Isle([(props.gear, -16, 2), (props.gear, 50, 1.1), (props.brazier, -76, 0.8)], 34),
        Isle([(props.crystals, -40, 1.5), (props.brazier, 22, 1.5), (props.crystals, 68, 0.8)], -14),
    ],
    terrace=Terrace(terraces.BRACED, terraces.chains, terraces.melt, pillars.chimney, (props.gear, props.brazier)),
    weather=Weather(motes.spark, (0.4, 1.2)),
)

ASTRAL = Realm(
    sky="#0c0838 #201468 #44289c #8444c0 #e078d0".split(),
    sunlight="#ffe8fc #f088e0".split(),
    wonder=skies.ringed_planet,
    starry=True,
    bank=horizons.cloud_bank,
    bank_tones="#d898f0 #5838b0 #b860cc".split(),
    row=horizons.cloud_row,
    row_tones=_tones("#ffd0f0 #c874d8 #8c50c4", "#88dcf8 #6c48c0 #44309c", "#8c78e8 #38288c #201864"),
    cloud_tones="#e0a8f8 #7450c8 #4c30a4".split(),
    palette=palettes.ASTRAL,
    underside=islands.facets,
    isles=[
        Isle([(buildings.throne, 0, 1), (props.beacon, -68, 1.2), (props.beacon, 68, 1.2)]),
        Isle([(buildings.observatory, -4, 1.25), (props.crystals, -68, 0.8), (props.beacon, 70, 0.9)]),
        Isle([(props.orrery, 0, 2.2), (props.beacon, -62, 0.9), (props.beacon, 62, 0.9)]),
        Isle([(props.arch, 14, 1.5), (props.crystals, -54, 1.2), (props.crystals, 70, 0.6)], 14),
    ],
    terrace=Terrace(
        terraces.POINTED, terraces.wardstones, terraces.pennants, pillars.starlit, (props.orrery, props.beacon)
    ),
    weather=Weather(motes.spark, (0.15, 0.3)),
)

STORM = Realm(
    sky="#182040 #304868 #507494 #709cac #a0c0b8".split(),
    sunlight="#e8fff4 #98e0e0".split(),
    wonder=skies.lightning,
    starry=False,
    bank=horizons.cloud_bank,
    bank_tones="#a8d4dc #34486c #7098a4".split(),
    row=horizons.cloud_row,
    row_tones=_tones("#d0ece4 #7ca0ac #587890", "#98c4d4 #48648c #344870", "#6080ac #28345c #181e40"),
    cloud_tones="#90b8d0 #405878 #2c4060".split(),
    palette=palettes.STORM,
    underside=islands.crags,
    isles=[
        Isle([(buildings.storm_spire, 0, 1), (props.banner, 62, 0.9), (props.beacon, -68, 0.9)]),
        Isle([(buildings.watchtower, 0, 1.15), (props.banner, 52, 1), (props.broken_column, -64, 0.9)], -30),
        Isle([(props.arch, -8, 1.4), (props.banner, 50, 1.1)]),
        Isle([(props.beacon, 0, 1.7), (props.broken_column, -54, 1.1), (props.broken_column, 46, 0.8)]),
    ],
    terrace=Terrace(
        terraces.POINTED, terraces.battlement, terraces.pennants, pillars.turret, (props.banner, props.beacon)
    ),
    weather=Weather(motes.raindrop, (-5, -13)),
)

VOID = Realm(
    sky="#081038 #143068 #205c88 #288890 #48b89c".split(),
    sunlight="#c0ffe8 #40d8b0".split(),
    wonder=skies.aurora,
    starry=True,
    bank=horizons.spire_bank,
    bank_tones="#48c0b0 #102c58 #208480".split(),
    row=horizons.dune_row,
    row_tones=_tones("#90f8d0 #1c7480 #28888c", "#48b8c8 #14406c #185478", "#6860d0 #0c1844 #102454"),
    cloud_tones="#68e0c8 #1c5878 #103860".split(),
    palette=palettes.VOID,
    underside=islands.facets,
    isles=[
        Isle([(buildings.portal, 0, 1), (props.monolith, -74, 0.9), (props.monolith, 74, 0.9)]),
        Isle([(props.monolith, 0, 2.1), (props.monolith, -52, 1.2), (props.monolith, 52, 1.2)]),
        Isle([(props.crystals, -10, 1.9), (props.monolith, 56, 1)], -50),
        Isle([(props.arch, 0, 1.5), (props.crystals, 62, 0.8), (props.crystals, -62, 0.6)]),
    ],
    terrace=Terrace(
        terraces.BRACED, terraces.wardstones, terraces.inlay, pillars.shards, (props.crystals, props.monolith)
    ),
    weather=Weather(motes.spark, (-0.2, 0.5)),
)

CHAPTERS = [DAWN, VERDANT, AMBER, FROST, EMBER, ASTRAL]
