"""The world's scenery: the backdrops of the menus and the layered arenas."""

from . import arenas, backdrops


def draw():
    backdrops.draw()
    arenas.draw()
