"""The arenas: their sprites, and the layers that assets/arenas/<name>.json arranges them in.

Sprites are drawn in interface units, y down; layers are laid out in world units, y up.
"""

import json
import random
from typing import NamedTuple

from svg import group, linear, path, rect, sparkle, write_asset

from . import horizons, pillars, skies, terraces
from .compositions import COMPOSITIONS
from .islands import island
from .motes import MOTE_SIZE
from .output import write_scenery
from .realms import CHAPTERS, STORM, VOID

UNIT = 1080 / 14  # interface units to a world unit, at the camera's usual size
FLOOR_Y, WALL_X = -9.2, 29.5
OVERLAP = 6  # tiles reach this far over their neighbours, which hides the seam

CLOUDS = [
    (-17, 6.5, 1),
    (-3.5, 8.4, 0.8),
    (12, 7.6, 1.1),
    (23, 0, 0.9),
    (-24, -1.5, 0.8),
    (-10, 14.5, 1.1),
    (17, 14, 0.9),
]

# What of each wonder's square is drawn on (half width, half height), and where it hangs (x, y, size).
WONDERS = {
    skies.cirrus: ((440, 130), [(-7, 3.2, 1), (8, 3.8, -1)]),
    skies.sunbeams: ((450, 280), [(-4, 3.2, 1.2)]),
    skies.low_sun: ((440, 250), [(-2, -2.4, 1)]),
    skies.moon: ((222, 222), [(3.4, 3, 0.9)]),
    skies.eclipse: ((250, 250), [(3.4, 3, 0.9)]),
    skies.ringed_planet: ((370, 170), [(3, 2.9, 0.9)]),
    skies.lightning: ((240, 280), [(-7.5, 2.4, 1.1), (6, 3, -0.9)]),
    skies.aurora: ((450, 280), [(0, 2.8, 1.35)]),
}


class Cutout(NamedTuple):
    """A written sprite, with the box it covers around its drawing's origin, in world units."""

    sprite: str
    centre: tuple
    size: tuple

    def at(self, x, y, scale=1, **manner):
        """A piece of a layer, with the drawing's origin at (x, y). A negative scale mirrors it."""
        centre = (x + self.centre[0] * scale, y + self.centre[1] * abs(scale))
        piece = {
            "sprite": self.sprite,
            "at": [round(c, 3) for c in centre],
            "size": [round(s * abs(scale), 3) for s in self.size],
        }
        return piece | ({"mirrored": True} if scale < 0 else {}) | manner


def _layer(name, parallax, pieces, **manner):
    return {"name": name, "parallax": parallax, **manner, "pieces": pieces}


class Arena:
    def __init__(self, name, realm):
        self.name, self.realm, self.rng = name, realm, random.Random(name)

    def cut(self, name, markup, box, scale=1):
        """Writes the part of a drawing inside box (left, top, right, bottom) as a sprite."""
        left, top, right, bottom = (round(edge * scale) for edge in box)
        sprite = f"arenas/{self.name}/{name}"
        write_scenery(sprite, right - left, bottom - top, group(markup, -left, -top, scale))
        return Cutout(
            sprite,
            ((left + right) / 2 / UNIT, -(top + bottom) / 2 / UNIT),
            ((right - left) / UNIT, (bottom - top) / UNIT),
        )

    def sky(self):
        markup = skies.gradient(self.realm) + skies.sunlight(self.realm, 1060, 900 if self.realm.starry else 830, 520)
        return self.cut("sky", markup, (0, 0, skies.WIDTH, skies.HEIGHT), 0.25).sprite

    def scatter(self, cutout, count, tile, sizes, **manner):
        """Pieces spread evenly, but not in rows, over one tile of a repeating layer."""
        spots = [
            ((i + self.rng.random()) / count * tile[0], (i * 0.382 + self.rng.uniform(0, 0.15)) % 1 * tile[1])
            for i in range(count)
        ]
        return [cutout.at(x, y, self.rng.uniform(*sizes), **manner) for x, y in spots]

    def heavens(self):
        if self.realm.starry:
            star = self.cut("star", path(sparkle(0, 0, 13), "#fff4d8"), (-14, -14, 14, 14))
            yield _layer("stars", 0.02, self.scatter(star, 22, (15, 9), (0.25, 0.9), twinkle=0.7), repeat=[15, 9])
        (half_width, half_height), places = WONDERS[self.realm.wonder]
        wonder = self.cut("wonder", self.realm.wonder(), (-half_width, -half_height, half_width, half_height))
        manner = {
            skies.lightning: {"flashEvery": 4},
            skies.aurora: {"twinkle": 0.3},
            skies.sunbeams: {"twinkle": 0.4},
        }.get(self.realm.wonder, {})
        yield _layer("wonder", 0.04, [wonder.at(*place, **manner) for place in places])

    def isles(self, name, haze, scale, which):
        def cut(i):
            markup = island(self.realm, self.realm.isles[i], haze, i)
            return self.cut(f"{name}_{i}", markup, (-108, (-168, -124, -122, -100)[i], 108, 172), scale)

        return {i: cut(i) for i in which}

    def row(self, index):
        right = horizons.PERIOD + OVERLAP
        markup = self.realm.row(self.realm.row_tones[index], random.Random(index), 0, right, 20)
        return self.cut(f"row_{index}", markup, (0, -horizons.ROW_RISE, right, OVERLAP))

    def row_layer(self, name, parallax, cutout, index, level):
        drift = {"drift": [-0.06 * (index + 1), 0]} if self.realm.row is horizons.cloud_row else {}
        ground = {"y": level, "colour": self.realm.row_tones[index][2]}
        return _layer(
            name,
            parallax,
            [cutout.at(level * 3, level)],
            repeat=[round(horizons.PERIOD / UNIT, 3), 0],
            ground=ground,
            **drift,
        )

    def under_the_arches(self):
        """The distance, painted into the floor so that nothing need be drawn behind it."""
        realm, scale = self.realm, terraces.BAY / horizons.PERIOD
        markup = path(rect(-20, 0, terraces.BAY + 40, 300), linear(0, 120, 0, 290, *realm.sky[2:]))
        for index, level in enumerate((290, 345, 400)):
            row = realm.row(realm.row_tones[index], random.Random(index), 0, horizons.PERIOD, 240)
            markup += group(row, 0, level, scale)
        return markup

    def bounds(self):
        p, terrace = self.realm.palette.hazed(0.12), self.realm.terrace
        storey = [0, round(pillars.STOREY / UNIT, 3)]
        half = pillars.WIDTH / 2
        veil = self.cut("veil", terraces.veil(p, 110), (0, 0, 110, pillars.STOREY))
        pillar = self.cut("pillar", terrace.pillar(p), (-half, 0, half, pillars.STOREY + OVERLAP))
        yield _layer(
            "veils", 1, [veil.at(side * (WALL_X - 1.1), 0, side) for side in (-1, 1)], repeat=storey, drift=[0, 1.2]
        )
        yield _layer("pillars", 1, [pillar.at(side * (WALL_X + half / UNIT), 0) for side in (-1, 1)], repeat=storey)

        bay = terraces.BAY / UNIT
        ornaments = [
            self.cut(f"ornament_{i}", prop(self.realm.palette.hazed(0.25)), (-32, -58, 32, 4), 4.6)
            for i, prop in enumerate(terrace.ornaments)
        ]
        behind_rail = FLOOR_Y - terraces.DECK_BACK / UNIT
        # Those nearest the middle are small, or their tips would poke into the opening view.
        stands = [(side * n, 0.5 if n < 3 else 1) for n in (1, 2, 3, 4, 6, 7) for side in (-1, 1)]
        yield _layer("ornaments", 1, [ornaments[n % 2].at((n + 0.25) * bay, behind_rail, size) for n, size in stands])
        floor = self.cut(
            "floor",
            self.under_the_arches() + terraces.bay(p, terrace),
            (0, terraces.RAIL_TOP, terraces.BAY + OVERLAP, terraces.PIER_FOOT),
        )
        yield _layer(
            "floor", 1, [floor.at(0, FLOOR_Y)], repeat=[round(bay, 3), 0], ground={"y": round(behind_rail - 0.05, 3)}
        )

    def layers(self):
        realm, composition = self.realm, COMPOSITIONS[self.name]
        far, near = self.isles("far_isle", 0.66, 0.5, (1, 2, 3)), self.isles("isle", 0.27, 2.2, range(4))
        rows = [self.row(index) for index in range(3)]
        bank = self.cut(
            "bank",
            realm.bank(realm.bank_tones, 3),
            (-horizons.BANK_WIDTH / 2, -horizons.BANK_RISE, horizons.BANK_WIDTH / 2, 40),
        )
        cloud = self.cut("cloud", horizons.puff(realm.cloud_tones, 2), (-212, -112, 212, 22))
        mote = self.cut("mote", realm.weather.mote(realm.palette), [side * MOTE_SIZE / 2 for side in (-1, -1, 1, 1)])

        def placed(cutouts, places, scale, bob):
            return [cutouts[i].at(x, y, size * scale, bob=bob) for i, x, y, size in places]

        yield from self.heavens()
        if realm is STORM:
            overcast = [cloud.at(0, 5, 1.3), cloud.at(5.5, 3.9, -1.1), cloud.at(11, 5.3, 1.3)]
            yield _layer("overcast", 0.06, overcast, repeat=[16.5, 0], drift=[-0.35, 0])
        yield _layer("far isles", 0.1, placed(far, composition.far_isles(), 1, 0.05))
        yield _layer(
            "banks",
            0.13,
            [bank.at(-11.5, -4.8), bank.at(11.8, -4.8, -1.1), bank.at(-21.5, -4.8, -0.8), bank.at(22, -4.8, 0.8)],
        )
        yield self.row_layer("far row", 0.16, rows[0], 0, -5.3)
        yield self.row_layer("middle row", 0.22, rows[1], 1, -6.5)
        yield _layer("middle isles", 0.28, placed(near, composition.middle_isles(), 0.82, 0.1))
        yield self.row_layer("near row", 0.34, rows[2], 2, -7.7)
        yield _layer(
            "clouds", 0.42, [cloud.at(*place, opacity=0.7) for place in CLOUDS], repeat=[58, 0], drift=[-0.2, 0]
        )
        yield _layer("near isles", 0.55, placed(near, composition.near_isles(), 1, 0.16))
        motes = self.scatter(
            mote, 24 if realm is STORM else 10, (19, 13), (1, 1.8) if realm is STORM else (0.5, 1), opacity=0.7, bob=0.3
        )
        yield _layer("weather", 0.85, motes, repeat=[19, 13], drift=list(realm.weather.wind))
        yield from self.bounds()
        for level in (-15.3, -17.6, -20.1):
            yield self.row_layer("foot row", 1, rows[2], 2, level)


def _layer_text(layer):
    """A layer as JSON, with a line for each piece."""
    head = json.dumps({key: value for key, value in layer.items() if key != "pieces"})[:-1]
    pieces = ",\n".join(f"      {json.dumps(piece)}" for piece in layer["pieces"])
    return f'    {head}, "pieces": [\n{pieces}\n    ]}}'


def draw():
    realms = {f"chapter_{number}": realm for number, realm in enumerate(CHAPTERS, 1)} | {
        "tower": STORM,
        "endless": VOID,
    }
    for name, realm in realms.items():
        arena = Arena(name, realm)
        layers = ",\n".join(_layer_text(layer) for layer in arena.layers())
        write_asset(f"arenas/{name}.json", f'{{\n  "sky": "{arena.sky()}",\n  "layers": [\n{layers}\n  ]\n}}\n')
