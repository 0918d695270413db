"""The world's scenery: the backdrops of the menus and the layered arenas."""

from . import arenas, backdrops, results


def draw():
    backdrops.draw()
    results.draw()
    arenas.draw()
