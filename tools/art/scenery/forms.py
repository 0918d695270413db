"""Small solids that buildings and props are assembled from. The light comes from the left."""

from svg import WHITE, linear, mix, path, polygon, rect


def two_tone(left, right, lit, shaded, split=0.6):
    """A paint that turns sharply from light to shadow across a form."""
    return linear(left, 0, right, 0, (0, lit), (split, lit), (split + 0.02, shaded), (1, shaded))


def masonry(p, x, base, width, height, top_width=None):
    """A stone block standing on (x, base), tapering to top_width."""
    low, high = width / 2, (width if top_width is None else top_width) / 2
    outline = polygon([(x - low, base), (x - high, base - height), (x + high, base - height), (x + low, base)])
    return path(outline, two_tone(x - low, x + low, p.stone, p.stone_shade, 0.64))


def column(p, x, base, width, height):
    collars = "".join(rect(x - width * 0.75, y, width * 1.5, width * 0.4) for y in (base - height, base - width * 0.4))
    return masonry(p, x, base, width, height) + path(collars, p.stone)


def opening(x, base, width, height):
    """The shape of a door or window with a pointed arch."""
    left, right, top = x - width / 2, x + width / 2, base - height
    spring, shoulder = top + width * 0.8, top + width * 0.25
    return f"M{left},{base} L{left},{spring} Q{left},{shoulder} {x},{top} Q{right},{shoulder} {right},{spring} L{right},{base}Z"


def cone(p, x, base, width, height):
    """A pointed roof with a flared rim."""
    left, right, waist = x - width / 2, x + width / 2, base - height * 0.25
    outline = (
        f"M{left},{base} Q{x - width * 0.15},{waist} {x},{base - height} Q{x + width * 0.15},{waist} {right},{base}Z"
    )
    return path(outline, two_tone(left, right, p.roof, p.roof_shade, 0.5))


def gem(x, y, width, height, colour):
    """A floating diamond with one bright facet."""
    top, bottom, left = (x, y - height / 2), (x, y + height / 2), (x - width / 2, y)
    whole = path(polygon([top, (x + width / 2, y), bottom, left]), colour)
    return whole + path(polygon([top, bottom, left]), mix(colour, WHITE, 0.6))


def stairs(p, base, width, height, steps=4):
    treads = "".join(
        rect(-width * (0.5 - 0.2 * i / steps), base - height * i / steps - 1, width * (1 - 0.4 * i / steps), 1)
        for i in range(steps)
    )
    flight = polygon(
        [(-width / 2, base), (-width * 0.3, base - height), (width * 0.3, base - height), (width / 2, base)]
    )
    return path(flight, mix(p.stone, WHITE, 0.15)) + path(treads, p.stone_shade)
