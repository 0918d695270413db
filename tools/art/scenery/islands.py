"""Floating islands: 208 units wide around the origin, which is the middle of the turf."""

import random
from typing import NamedTuple

from svg import WHITE, ellipse, glow, group, line, linear, mix, path, polygon, polyline, rect, taper


class Isle(NamedTuple):
    """What stands on an island, from back to front, as (prop, x, size)."""

    props: list
    waterfall: float | None = None  # where along the rim it spills


def _fading(p, colour, depth):
    return linear(0, 0, 0, depth, colour, mix(mix(colour, p.rock_shade, 0.5), p.air, 0.22))


def _debris(p):
    chips = ((-64, 108, 7), (58, 118, 5), (20, 150, 4))
    return path(
        "".join(polygon([(x - r, y), (x, y - r * 0.6), (x + r, y), (x + r * 0.2, y + r * 1.8)]) for x, y, r in chips),
        mix(p.rock, p.rock_shade, 0.6),
    )


def crags(p, rng):
    """Weathered rock hanging in stepped points."""
    markup = ""
    for left, right, depth in (
        (-62, 58, 138),
        (-100, -42, 62),
        (44, 100, 70),
        (-66, -4, 96),
        (4, 68, 88),
        (-26, 26, 56),
    ):
        d, w, tip = depth * rng.uniform(0.88, 1.06), right - left, (left + right) * 0.4 + rng.uniform(-6, 6)
        near = [
            (left, 0),
            (left + w * 0.03, d * 0.26),
            (left + w * 0.17, d * 0.33),
            (tip - w * 0.26, d * 0.6),
            (tip - w * 0.14, d * 0.68),
            (tip, d),
        ]
        far = [
            (tip + w * 0.13, d * 0.78),
            (tip + w * 0.2, d * 0.55),
            (right - w * 0.14, d * 0.46),
            (right - w * 0.1, d * 0.24),
            (right, d * 0.14),
            (right, 0),
        ]
        ridge = [
            (tip + w * 0.02, d * 0.6),
            (tip - w * 0.05, d * 0.45),
            (left + w * 0.52, d * 0.3),
            (left + w * 0.48, 0),
        ]
        lit = mix(p.rock, p.rock_shade, 0.6) if depth > 100 else p.rock
        markup += path(polygon(near + far), _fading(p, p.rock_shade, d)) + path(
            polygon(near + ridge), _fading(p, lit, d)
        )
    return markup + _debris(p)


def roots(p, rng):
    """A clod of earth held together by roots and hung with vines."""
    clod = path("M-100,0 Q-92,44 -56,58 Q-40,92 0,100 Q42,90 58,56 Q94,42 100,0Z", _fading(p, p.rock_shade, 100))
    clod += path("M-100,0 Q-92,44 -56,58 Q-40,92 0,100 Q-12,66 6,48 Q-6,24 14,0Z", _fading(p, p.rock, 100))
    tangle = "".join(
        taper(
            f"M{x},4 C{x * 1.15},50 {x * 0.1 + rng.uniform(-25, 25)},70 {x * 0.45},{rng.uniform(135, 160) - abs(x) * 0.6}",
            [6, 5, 2.5, 0],
            steps=10,
        )
        for x in (-80, -48, -12, 26, 58, 84)
    )
    vines = [(x, rng.uniform(40, 88)) for x in (-96, -66, -30, 44, 74, 97)]
    leaves = "".join(
        ellipse(x + (2.5 if y % 2 else -2.5), y, 3.4, 2.2) for x, length in vines for y in range(24, int(length), 11)
    )
    stems = line("".join(f"M{x},4 L{x},{length}" for x, length in vines), p.turf_shade, 1.2)
    return (
        clod + group(path(tangle, p.deep, opacity=0.35), 2.5, 1) + path(tangle, p.wood) + stems + path(leaves, p.leaf)
    )


def strata(p, rng):
    """Sandstone beds, each narrower than the one above."""
    markup = ""
    for bed, half in reversed(list(enumerate((100, 88, 68, 54, 34, 20, 9)))):
        x, top = rng.uniform(-7, 7) * (bed > 0), bed * 18
        colour = mix(p.rock, p.turf if bed % 2 else p.rock_shade, 0.22)
        slab = [
            (x - half, top),
            (x + half, top),
            (x + half - 2, top + 13),
            (x + half * 0.8, top + 21),
            (x - half * 0.8, top + 22),
            (x - half + 3, top + 14),
        ]
        side = [(x + half * rng.uniform(0.15, 0.45), top), *slab[1:4], (x + half * 0.2, top + 21.5)]
        markup += path(polygon(slab), linear(0, top + 2, 0, top + 12, mix(colour, p.rock_shade, 0.55), colour)) + path(
            polygon(side), p.rock_shade, opacity=0.75
        )
    return markup + _debris(p)


def icicles(p, rng):
    markup = ""
    for x, half, depth in (
        (0, 44, 156),
        (-46, 30, 112),
        (48, 30, 120),
        (-80, 21, 66),
        (81, 20, 72),
        (-18, 22, 88),
        (24, 19, 70),
        (-58, 13, 48),
        (60, 12, 44),
    ):
        tip = (x * 0.94, depth * rng.uniform(0.86, 1))
        near = [(x - half, 0), (x - half * 0.7, depth * 0.42), tip]
        markup += path(
            polygon(near + [(x + half * 0.66, depth * 0.36), (x + half, 0)]),
            linear(0, 0, 0, depth, p.rock_shade, mix(p.rock_shade, p.water, 0.5)),
        )
        markup += path(
            polygon(near + [(x - half * 0.1, depth * 0.34), (x + half * 0.1, 0)]),
            linear(0, 0, 0, depth, p.rock, mix(p.rock, WHITE, 0.45)),
        )
    return markup


def basalt(p, rng):
    """Six-sided pillars, lit from below."""
    markup = ""
    for reach, inset, dim in ((140, 0, 0.5), (78, 9, 0)):
        lit, shaded = "", ""
        for x in range(inset - 99, 90 - inset, 18):
            depth = 18 + reach * (1 - abs(x + 9) / 100) * rng.uniform(0.7, 1)
            shaded += polygon([(x, 0), (x + 18, 0), (x + 18, depth - 5), (x + 10, depth), (x, depth - 4)])
            lit += polygon([(x, 0), (x + 10, 0), (x + 10, depth), (x, depth - 4)])
        for shape, colour in ((shaded, p.rock_shade), (lit, mix(p.rock, p.rock_shade, dim))):
            markup += path(
                shape, linear(0, 0, 0, reach + 18, (0, colour), (0.45, colour), (1, mix(colour, p.water, 0.75)))
            )
    return markup + line("M-54,14 L-54,34 L-45,40 L-45,56 M0,16 L0,44 L-9,50 L-9,70 M54,14 L54,40", p.water, 1.4)


def facets(p, rng):
    """A cut jewel, point down, in an orbit of light."""
    girdle = [(x * 0.68, 56 + rng.uniform(-9, 9)) for x in (-100, -45, 10, 58, 100)]
    rim = [(x, 2) for x in (-101, -58, 0, 56, 101)]
    markup = glow(0, 140, 24, p.water, 0.6) + line("M-96,78 C-110,50 96,34 100,60", p.trim, 1.4, 0.6)
    for i in range(4):
        faces = (
            [rim[i], rim[i + 1], girdle[i + 1], girdle[i]],
            [rim[i], rim[i + 1], girdle[i + i % 2]],
            [girdle[i], girdle[i + 1], (0, 142)],
        )
        for face, darker in zip(faces, (0.2, 0, 0.32)):
            colour = mix(p.rock, p.rock_shade, min(1, i * 0.26 + darker))
            markup += path(polygon(face), linear(0, 60, 0, 150, colour, mix(colour, p.water, 0.7)), colour, 0.4)
    return (
        markup
        + line(polyline(girdle), p.water, 0.9, 0.7)
        + line("M-96,78 C-84,102 104,86 100,60", p.trim, 2)
        + _debris(p)
    )


def _turf(p, rng):
    outline, x = "M-104,0 C-100,-17 100,-17 104,0", 104
    while x > -104:
        end = max(-104, x - rng.uniform(10, 24))
        sag = 9 * (1 - (end / 104) ** 2)
        outline += f" Q{(x + end) / 2},{sag + rng.uniform(6, 16)} {end},{sag + 1}"
        x = end
    shadow = group(path(outline + "Z", p.deep, opacity=0.4), 0, 5, 0.96)
    return shadow + path(outline + "Z", p.turf_shade) + _lawn(p)


def _lawn(p):
    return path(ellipse(0, -3, 102, 11), linear(-100, 0, 100, 0, p.turf, mix(p.turf, p.turf_shade, 0.55)))


def _pavement(p):
    return (
        path("M-102,-3 L102,-3 L102,5 C96,20 -96,20 -102,5Z", p.turf_shade)
        + _lawn(p)
        + line(ellipse(0, -3, 101, 11), p.trim, 1.2)
    )


def _waterfall(p, x):
    sheet = "M-10,0 L6,0 Q10,4 10,20 L12,168 L-8,168 L-6,20 Q-6,7 -10,0Z"
    water = path(sheet, linear(0, 0, 0, 168, (0, p.water), (0.5, mix(p.water, p.lamp, 0.3), 0.8), (1, p.water, 0)))
    streaks = rect(-2, 12, 1.3, 38) + rect(4, 26, 1.3, 58) + rect(-3, 66, 1.3, 34)
    return group(water + path(streaks, mix(p.lamp, WHITE, 0.5), opacity=0.6), x, 1)


def island(realm, isle, haze, seed=0):
    p, rng = realm.palette.hazed(haze), random.Random(seed)
    markup = realm.underside(p, rng) + (_pavement(p) if realm.underside in (basalt, facets) else _turf(p, rng))
    if isle.waterfall is not None:
        markup += _waterfall(p, isle.waterfall)
    return markup + "".join(group(prop(p), x, -3, size) for prop, x, size in isle.props)
