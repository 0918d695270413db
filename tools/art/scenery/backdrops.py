"""The still pictures behind the menus. Every window shows at least their middle 1440 units."""

import random

from svg import WHITE, group, path

from . import skies
from .horizons import puff, wisp
from .islands import island
from .output import write_scenery
from .realms import AMBER, ASTRAL, CHAPTERS, DAWN, STORM, VOID
from .skies import HEIGHT, WIDTH

ROW_LEVELS = (940, 1030, 1120)

# Islands are (which of the realm's isles, x, y, size, haze), from far to near.
FAR_ISLES = [(3, 130, 330, 0.6, 0.6), (2, 2270, 300, 0.6, 0.6)]
MAP_ISLES = [(2, 200, 340, 0.75, 0.55), (1, 2010, 500, 1.15, 0.3), (0, 660, 450, 1.6, 0.3)]
FLANKING_ISLES = [(1, 2020, 560, 1.1, 0.35), (0, 400, 590, 1.3, 0.3)]

# Where each realm's wonder hangs: (x, y, size).
WONDERS = {
    skies.cirrus: [(620, 270, 1), (1780, 230, 1)],
    skies.sunbeams: [(900, 330, 1.3)],
    skies.low_sun: [(1200, 700, 1)],
    skies.moon: [(1640, 250, 0.9)],
    skies.eclipse: [(1640, 260, 0.9)],
    skies.ringed_planet: [(1660, 270, 0.9)],
    skies.lightning: [(760, 330, 1.1), (1900, 300, 0.8)],
    skies.aurora: [(1200, 280, (2, 1))],
}


def backdrop(name, realm, isles, sun=(1200, 810), shafts=False):
    markup = skies.gradient(realm, ROW_LEVELS[0]) + skies.sunlight(
        realm, sun[0], sun[1] + (90 if realm.starry else 0), 400
    )
    if shafts:
        markup += skies.rays(*sun, 680, WHITE, 0.24)
    markup += (
        skies.stars(WIDTH, 560, 110)
        if realm.starry
        else path(wisp(1150, 400, 260) + wisp(2150, 470, 220), WHITE, opacity=0.1)
    )
    markup += "".join(group(realm.wonder(), *place) for place in WONDERS[realm.wonder])
    if realm is STORM:
        markup += group(puff(realm.cloud_tones, 2), 740, 130, 1.5) + group(puff(realm.cloud_tones, 5), 1880, 150, 1.3)
    markup += group(realm.bank(realm.bank_tones, 3, 30), 330, 900) + group(
        realm.bank(realm.bank_tones, 8, 30), 2080, 900, (-1.1, 1.1)
    )
    for row, level in enumerate(ROW_LEVELS):
        left = row * 430
        foot = 80 if level < HEIGHT else 2
        markup += group(realm.row(realm.row_tones[row], random.Random(row), left, left + WIDTH, foot), -left, level)
    for seed, (isle, x, y, size, haze) in enumerate(isles):
        markup += group(island(realm, realm.isles[isle], haze, seed), x, y, size)
    write_scenery(f"backdrops/{name}", WIDTH, HEIGHT, markup)


def draw():
    backdrop(
        "menu",
        DAWN,
        [(2, 1430, 460, 0.5, 0.6), (1, 2200, 600, 1, 0.3), (0, 560, 650, 0.95, 0.35)],
        (1040, 800),
        shafts=True,
    )
    backdrop(
        "loading", DAWN, [(2, 2260, 520, 0.6, 0.6), (1, 1900, 300, 1.05, 0.25), (0, 490, 310, 1.35, 0.15)], shafts=True
    )
    backdrop("heroes", ASTRAL, [(2, 2020, 620, 1, 0.4), (1, 380, 600, 1.1, 0.4)], shafts=True)
    backdrop("team", DAWN, FAR_ISLES + FLANKING_ISLES)
    backdrop("challenge", AMBER, FAR_ISLES + FLANKING_ISLES)
    backdrop("tower", STORM, [(1, 2270, 560, 1.1, 0.35), (2, 130, 600, 0.9, 0.4)])
    backdrop("endless", VOID, [(1, 1900, 620, 1.1, 0.3), (2, 480, 640, 1, 0.3), (0, 1200, 690, 2.6, 0.15)])
    for number, realm in enumerate(CHAPTERS, 1):
        backdrop(f"map_{number}", realm, MAP_ISLES)
