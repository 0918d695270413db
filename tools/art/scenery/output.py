"""Writes scenery, which is large on screen and has no use for hundredths of a unit."""

import re

from svg import warp, write_sprite


def write_scenery(name, width, height, markup):
    rounded = re.sub(r' d="[^"]*"', lambda data: warp(data[0], lambda x, y: (round(x, 1), round(y, 1))), markup)
    write_sprite(name, width, height, rounded)
