"""What lies under the islands: rows of cloud, treetops, dunes or peaks, and the banks behind them.

A row repeats every PERIOD units, rises up to ROW_RISE above y = 0 and is solid from there down.
A bank is BANK_WIDTH wide around the origin and rises up to BANK_RISE.
Both are painted in tones: (rim light, body, foot).
"""

import math
import random

from svg import ellipse, glow, line, linear, mix, path, polygon, shifted

PERIOD, ROW_RISE = 1300, 170
BANK_WIDTH, BANK_RISE = 900, 400


def _paint(tones, rise, foot=0):
    return linear(0, -rise, 0, foot, tones[1], tones[2])


def _scallops(corners, bulge, rim):
    """An outline of round lobes from corner to corner, and the crescents of light along it."""
    outline, crescents = "M{},{}".format(*corners[0]), ""
    for (ax, ay), (bx, by) in zip(corners, corners[1:]):
        dx, dy = bx - ax, by - ay

        def handles(lift, slide):
            nx, ny = dy * lift + dx * slide, dy * slide - dx * lift
            return f"{ax + nx + dx * 0.06},{ay + ny + dy * 0.06}", f"{bx + nx - dx * 0.12},{by + ny - dy * 0.12}"

        outer, inner = handles(bulge, 0), handles(bulge - rim, 0.07)
        lobe = f" C{outer[0]} {outer[1]} {bx},{by}"
        outline += lobe
        crescents += f"M{ax},{ay}{lobe} C{inner[1]} {inner[0]} {ax},{ay}Z"
    return outline, crescents


def _spaced(rng, length, gaps):
    """Uneven positions from 0 to exactly length."""
    marks = [0]
    while marks[-1] < length:
        marks.append(marks[-1] + rng.choice(gaps))
    return [mark * length / marks[-1] for mark in marks]


def _swell(rng, rise):
    """A smooth height that repeats every period."""
    a, b = rng.uniform(0, 7), rng.uniform(0, 7)
    return lambda x: -rise * (
        0.5 + 0.32 * math.sin(x / PERIOD * 2 * math.tau + a) + 0.18 * math.sin(x / PERIOD * 5 * math.tau + b)
    )


def _repeated(corners, left, right):
    """One period's corners, repeated until they just span left..right."""
    run = [(x + PERIOD * lap, y) for lap in range(-2, 4) for x, y in corners[:-1]]
    first = max(i for i, (x, _) in enumerate(run) if x < left - 40)
    last = min(i for i, (x, _) in enumerate(run) if x > right + 40)
    return run[first : last + 1]


def _lobed_row(tones, rng, left, right, foot, gaps, bulge):
    markup = ""
    for rise, dim in ((120, 0), (52, 0.5)):
        height = _swell(rng, rise)
        corners = _repeated([(x, height(x)) for x in _spaced(rng, PERIOD, gaps)], left, right)
        outline, crescents = _scallops(corners, bulge, 0.13)
        body = linear(0, -rise - 25, 0, 0, mix(tones[1], tones[2], dim * 0.4), tones[2])
        base = foot if dim else 2
        markup += path(f"{outline} L{corners[-1][0]},{base} L{corners[0][0]},{base}Z", body) + path(
            crescents, mix(tones[0], tones[1], dim)
        )
    return markup


def cloud_row(tones, rng, left, right, foot):
    return _lobed_row(tones, rng, left, right, foot, (50, 80, 115, 160), 0.4)


def canopy_row(tones, rng, left, right, foot):
    return _lobed_row(tones, rng, left, right, foot, (34, 46, 60, 74), 0.56)


def _ridge_row(rng, left, right, foot, tones, gaps, flank):
    """Summits joined by flank(valley, summit, next valley), which gives an outline and its lit face."""
    marks = _spaced(rng, PERIOD, gaps)
    summits = _repeated([(x, -rng.uniform(80, 160)) for x in marks], left - max(gaps) / 2, right + max(gaps) / 2)
    valleys = [((ax + bx) / 2, max(ay, by) * 0.22) for (ax, ay), (bx, by) in zip(summits, summits[1:])]
    outlines, faces = zip(*(flank(*hill) for hill in zip(valleys, summits[1:], valleys[1:])))
    body = f"M{valleys[0][0]},{foot} L{valleys[0][0]},{valleys[0][1]} {' '.join(outlines)} L{valleys[-1][0]},{foot}Z"
    return path(body, _paint(tones, 140)) + path(
        "".join(faces), linear(0, -150, 0, 0, tones[0], mix(tones[0], tones[2], 0.4), tones[2])
    )


def dune_row(tones, rng, left, right, foot):
    def flank(start, summit, end):
        (ax, ay), (x, y), (bx, by) = start, (summit[0], summit[1] * 0.75), end
        rise = f"C{ax + 110},{ay} {x - 120},{y - 4} {x},{y}"
        return (
            f"{rise} C{x + 50},{y + 14} {bx - 70},{by} {bx},{by}",
            f"M{ax},{ay} {rise} C{x + 30},{y * 0.6} {x - 90},{y * 0.5} {x - 10},0 L{ax - 60},0Z",
        )

    return _ridge_row(rng, left, right, foot, tones, (480, 650, 700), flank)


def peak_row(tones, rng, left, right, foot):
    def flank(start, summit, end):
        (ax, ay), (x, y), (bx, by) = start, summit, end
        rise = f"L{(ax + x) / 2},{y * 0.52} L{(ax + x) / 2 + 12},{y * 0.55} L{x},{y}"
        return (
            f"{rise} L{x + 26},{y * 0.7} L{x + 38},{y * 0.72} L{bx},{by}",
            f"M{ax},{ay} {rise} L{x - 6},{y * 0.66} L{x + 12},{y * 0.5} L{x - 16},{y * 0.3} L{x},0 L{ax - 20},0Z",
        )

    return _ridge_row(rng, left, right, foot, tones, (150, 210, 280), flank)


def cloud_bank(tones, seed=0, foot=60):
    rng, markup = random.Random(seed), ""
    for width, rise, dim in ((BANK_WIDTH - 70, 300, 0), (BANK_WIDTH - 200, 150, 0.6)):
        marks = _spaced(rng, width, (50, 75, 110))
        corners = [
            (x - width / 2, -rise * abs(math.sin(x / width * math.pi)) ** 1.8 * rng.uniform(0.8, 1)) for x in marks
        ]
        outline, crescents = _scallops(corners, 0.42, 0.14)
        markup += path(f"{outline} L{width / 2},{foot} L{-width / 2},{foot}Z", _paint(tones, rise + 20)) + path(
            crescents, mix(tones[0], tones[1], dim)
        )
    return markup


def tree_bank(tones, seed=0, foot=60):
    """Giants of the forest, with flat crowns."""
    rng, markup = random.Random(seed), ""
    for x, height, half in ((-250, 170, 150), (260, 215, 160), (-10, 300, 230)):
        trunk = f"M{x - 44},{foot} Q{x - 4},{-height * 0.6} {x - half * 0.5},{-height} L{x - half * 0.3},{-height} L{x},{-height * 0.72} L{x + half * 0.3},{-height} L{x + half * 0.5},{-height} Q{x + 4},{-height * 0.6} {x + 44},{foot}Z"
        corners = [
            (x + u - half, 8 - height - half * 0.3 * abs(math.sin(u / half * math.pi / 2)) ** 0.7)
            for u in _spaced(rng, half * 2, (34, 46, 62))
        ]
        outline, crescents = _scallops(corners, 0.5, 0.16)
        markup += (
            path(trunk, _paint(tones, height))
            + path(f"{outline} Q{x},{36 - height} {x - half},{8 - height}Z", tones[1])
            + path(crescents, tones[0])
        )
    return markup


def _massif(tones, outline, lit, rise):
    return path(outline, _paint(tones, rise)) + path(lit, linear(0, -rise, 0, 0, tones[0], tones[2]))


def mesa_bank(tones, seed=0, foot=60):
    markup = ""
    for x, half, rise in ((250, 60, 230), (-60, 130, 320), (-290, 24, 210), (130, 16, 270)):
        near = [
            (x - half - 120, foot),
            (x - half - 110, 0),
            (x - half - 22, -rise * 0.4),
            (x - half - 12, -rise * 0.8),
            (x - half, -rise * 0.83),
            (x - half + 4, -rise),
        ]
        far = [
            (x + half - 6, -rise),
            (x + half + 2, -rise * 0.9),
            (x + half + 16, -rise * 0.42),
            (x + half + 110, 0),
            (x + half + 120, foot),
        ]
        ridge = [
            (x - half * 0.1, -rise),
            (x - half * 0.2, -rise * 0.7),
            (x + half * 0.1, -rise * 0.45),
            (x - half * 0.4, foot),
        ]
        beds = "".join(f"M{x - half},{-rise * level} L{x + half},{-rise * level}" for level in (0.55, 0.62, 0.78))
        markup += _massif(tones, polygon(near + far), polygon(near + ridge), rise) + line(beds, tones[2], 4, 0.3)
    return markup


def spire_bank(tones, seed=0, foot=60):
    markup = ""
    for x, half, rise in ((-130, 130, 300), (170, 140, 330), (20, 150, 390), (-310, 120, 190), (320, 115, 200)):
        near = [(x - half, foot), (x - half * 0.5, -rise * 0.42), (x - half * 0.36, -rise * 0.46), (x, -rise)]
        far = [(x + half * 0.3, -rise * 0.6), (x + half * 0.44, -rise * 0.56), (x + half, foot)]
        markup += _massif(
            tones,
            polygon(near + far),
            polygon(near + [(x - 8, -rise * 0.6), (x + 16, -rise * 0.4), (x - 20, foot)]),
            rise,
        )
    return markup


def volcano_bank(tones, seed=0, foot=60):
    slopes = f"M-440,{foot} L-430,0 Q-150,-90 -62,-270 L-30,-258 L10,-266 L56,-274 Q110,-150 200,-110 L250,-160 L286,-156 Q340,-50 430,0 L440,{foot}Z"
    lava = "M-54,-268 L-30,-258 L10,-266 L50,-273 L36,-240 L58,-170 L22,-228 L4,-190 L20,-120 L-6,-40 L4,-120 L-14,-186 L-14,-232 L-44,-218 L-104,-130 L-52,-232Z"
    plume = "".join(ellipse(i * i * 5, -280 - i * 20, 38 + i * 12, 22 + i * 4) for i in range(5))
    smoke = path(plume, linear(0, -260, 0, -398, (0, tones[0], 0.9), (0.5, tones[1], 0.6), (1, tones[1], 0.1)))
    return (
        glow(0, -270, 125, tones[0], 0.6)
        + smoke
        + path(slopes, _paint(tones, 240))
        + path(lava, linear(0, -270, 0, -40, tones[0], tones[0], tones[2]))
    )


def wisp(x, y, half):
    """The shape of a thin streak of high cloud."""
    return shifted(f"M{-half},0 Q{-half * 0.2},{-half * 0.09} {half},0 Q0,{half * 0.04} {-half},0Z", x, y)


def puff(tones, seed=0):
    """A lone cloud, 420 wide around the origin, with a flat base."""
    rng = random.Random(seed)
    corners = [
        (x - 170, -78 * abs(math.sin(x / 340 * math.pi)) ** 1.4 * rng.uniform(0.7, 1))
        for x in _spaced(rng, 340, (44, 62, 90))
    ]
    outline, crescents = _scallops(corners, 0.45, 0.15)
    return path(f"{outline} Q215,4 205,9 Q0,30 -205,9 Q-212,3 -170,0Z", _paint(tones, 100, 20)) + path(
        crescents, tones[0]
    )
