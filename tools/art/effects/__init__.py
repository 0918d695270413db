"""The shapes that skills, sparks, auras and shields are composed of. The game colours and moves them."""

import svg

from . import nested, plain


def _write(name, size, markup):
    width, height = size
    svg.write_sprite(f"effects/{name}", width, height, svg.group(markup, width / 2, height / 2))


def draw():
    for shape, size in nested.SHAPES.items():
        rim, body, pale, core = (shape(depth) for depth in nested.DEPTHS)
        _write(f"{shape.__name__}_rim", size, _white(rim))
        _write(f"{shape.__name__}_body", size, _white(body))
        _write(f"{shape.__name__}_core", size, _white(pale, 0.6) + _white(core))
    for shape, size in plain.SHAPES.items():
        _write(shape.__name__, size, shape())
    _write("fireball", nested.SHAPES[nested.comet], plain.fireball())


def _white(shapes, opacity=1):
    return "".join(svg.path(shape, svg.WHITE, opacity=opacity) for shape in shapes)
