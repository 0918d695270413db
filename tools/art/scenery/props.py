"""Plants and ornaments. Each stands on the origin, about 45 units tall, and takes a palette."""

from svg import WHITE, arc, ellipse, glow, group, light, line, linear, mix, path, polar, polygon, rect, taper, turned

from .forms import column, gem, masonry, two_tone


def crown(p, colour, x, y, size):
    """A clump of foliage in three tones."""
    tones = [
        (mix(colour, p.deep, 0.38), [(0, -4, 14, 12), (-12, 4, 10, 8), (12, 4, 11, 8), (0, 6, 12, 7)]),
        (colour, [(-2, -7, 11, 9), (-13, 1, 8, 6), (8, 0, 9, 6)]),
        (light(colour, 0.3), [(-5, -10, 6, 4), (-15, -1, 4, 2.5)]),
    ]
    return group("".join(path("".join(ellipse(*lobe) for lobe in lobes), tone) for tone, lobes in tones), x, y, size)


def tree(p, colour=None):
    trunk = "M-4,0 Q-1,-8 -2,-13 L-8,-21 L-6,-22 L0,-17 L5,-23 L7,-22 L2,-13 Q2,-5 4,0Z"
    return path(trunk, p.wood) + crown(p, colour or p.leaf, 0, -31, 1)


def blossom(p):
    return tree(p, p.bloom)


def mushroom(p):
    stem = path("M-5,0 Q-1,-14 -4,-28 L4,-28 Q6,-12 5,0Z", two_tone(-5, 6, p.stone, p.stone_shade))
    cap = path(
        "M-21,-27 C-19,-49 19,-49 21,-27 Q0,-33 -21,-27Z", two_tone(-21, 21, p.bloom, mix(p.bloom, p.deep, 0.25), 0.7)
    )
    spots = ellipse(-10, -35, 3.2, 2.2) + ellipse(1, -39, 3.6, 2) + ellipse(11, -34, 2.4, 1.8)
    return path(ellipse(0, -27, 20.5, 4.5), mix(p.bloom, p.deep, 0.55)) + stem + cap + path(spots, p.lamp)


def fern(p):
    def fronds(*reaches):
        return "".join(taper(f"M0,0 Q{x * 0.2},-28 {x},{abs(x) * 0.8 - 30}", [0.4, 5, 0], steps=7) for x in reaches)

    return path(fronds(-24, 3, 23), mix(p.leaf, p.deep, 0.3)) + path(fronds(-13, 14), light(p.leaf, 0.2))


def palm(p):
    def fronds(*tips):
        return "".join(taper(f"M5,-38 Q{5 + x * 0.6},{y - 12} {5 + x},{y}", [0.5, 5, 0], steps=7) for x, y in tips)

    trunk = path(taper("M0,0 Q-3,-22 5,-38", [2.6, 1.6, 1.3], steps=6), p.wood)
    return (
        trunk
        + path(fronds((-14, -26), (15, -25), (13, -46)), mix(p.leaf, p.deep, 0.3))
        + path(fronds((-21, -35), (22, -34), (-12, -47)), p.leaf)
    )


def pine(p):
    markup = path(rect(-2, -8, 4, 8), p.wood)
    for base, half in ((-5, 15), (-17, 12), (-28, 8.5)):
        tip = base - 21
        markup += path(
            polygon([(-half, base), (0, tip), (half, base)]),
            two_tone(-half, half, p.leaf, mix(p.leaf, p.deep, 0.4), 0.5),
        )
        snow = [
            (0, tip),
            (half * 0.7, base - 6),
            (half * 0.2, base - 9),
            (-half * 0.2, base - 4),
            (-half * 0.4, base - 7),
            (-half * 0.9, base - 2),
        ]
        markup += path(polygon(snow), p.turf)
    return markup


def crystals(p):
    markup = ""
    for lean, height, half in ((-32, 25, 4.5), (27, 30, 5), (-4, 45, 7)):
        shoulder = half * 1.5 - height
        body = polygon([(-half * 0.6, 1), (-half, shoulder), (0, -height), (half, shoulder), (half * 0.6, 1)])
        facet = polygon([(-half * 0.6, 1), (-half, shoulder), (0, -height), (half * 0.1, shoulder + 2), (0, 1)])
        markup += path(turned(body, lean), mix(p.bloom, p.deep, 0.15)) + path(
            turned(facet, lean), mix(p.bloom, WHITE, 0.5)
        )
    return markup


def beacon(p):
    return column(p, 0, 0, 8, 30) + glow(0, -40, 13, p.lamp, 0.6) + gem(0, -40, 8, 14, p.water)


def obelisk(p):
    glyphs = ellipse(-1, -36, 1.8) + rect(-1.8, -32, 1.6, 9) + rect(-3, -21, 4, 1.4) + rect(-3, -17, 4, 1.4)
    tip = path("M-4,-44 L0,-52 L4,-44Z", p.trim)
    return masonry(p, 0, -4, 12, 40, 8) + masonry(p, 0, 0, 17, 5) + tip + path(glyphs, p.roof_shade)


def broken_column(p):
    shaft = path("M-6,-4 L-6,-33 L-2,-29 L1,-31 L6,-22 L6,-4Z", two_tone(-6, 6, p.stone, p.stone_shade))
    return (
        shaft
        + masonry(p, 0, 0, 17, 5)
        + line("M-3,-7 L-3,-26 M0,-7 L0,-24", p.stone_shade, 0.7)
        + masonry(p, 15, 1, 9, 6, 7)
    )


def brazier(p):
    flame = "M-8,-24 C-12,-33 -4,-35 -4,-42 Q0,-39 0,-36 Q4,-41 2,-49 C11,-41 12,-30 8,-24Z"
    bowl = path("M-12,-25 L12,-25 L7,-17 L-7,-17Z", two_tone(-12, 12, p.trim, p.roof_shade))
    fire = glow(0, -33, 20, p.water, 0.55) + path(flame, p.water) + path("M-4,-24 Q-6,-30 1,-37 Q7,-29 4,-24Z", p.lamp)
    return fire + masonry(p, 0, 0, 14, 18, 7) + bowl


def gear(p):
    teeth = polygon(polar(0, -17, 22 if i % 4 < 2 else 17, i * 9) for i in range(40))
    holes = "".join(ellipse(*polar(0, -17, 10.5, i * 72), 3.4) for i in range(5))
    return (
        path(teeth, two_tone(-22, 22, p.roof, p.roof_shade))
        + path(holes, p.deep)
        + path(ellipse(0, -17, 4), p.trim)
        + masonry(p, 0, 3, 44, 8, 36)
    )


def orrery(p):
    orbits = "".join(turned(ellipse(0, -32, 17, 6), tilt, (0, -32)) for tilt in (-28, 35))
    globe = path(ellipse(0, -32, 7), linear(-5, -38, 5, -26, p.lamp, p.bloom))
    return (
        masonry(p, 0, 0, 16, 16, 4)
        + glow(0, -32, 19, p.bloom, 0.5)
        + line(orbits, p.trim, 1.2)
        + globe
        + path(ellipse(14, -40, 2.2), p.lamp)
    )


def banner(p):
    cloth = "M1,-47 Q10,-50 16,-45 Q22,-41 30,-43 L23,-37 L29,-32 Q20,-30 14,-34 Q8,-37 1,-34Z"
    return (
        path(cloth, p.bloom)
        + line("M0,0 L0,-49", p.stone_shade, 2)
        + masonry(p, 0, 0, 9, 6, 6)
        + gem(0, -52, 4, 8, p.trim)
    )


def monolith(p):
    slab = path("M-7,-12 L-9,-42 L3,-52 L9,-44 L6,-12 L0,-6Z", two_tone(-9, 9, p.stone, p.stone_shade))
    rune = line("M-2,-41 L-5,-35 L-2,-30 L1,-35Z M-2,-30 L-2,-17 M-5,-23 L1,-23", p.lamp, 1.1)
    return path(ellipse(0, -1, 10, 2), p.lamp, opacity=0.45) + slab + rune


def arch(p):
    span = polygon(arc(0, -30, 23, -90, 90, steps=12) + arc(0, -30, 15, 90, -90, steps=12))
    keystone = path("M-4,-56 L4,-56 L2.5,-44 L-2.5,-44Z", p.trim)
    return (
        path(span, two_tone(-23, 23, p.stone, p.stone_shade, 0.75))
        + keystone
        + column(p, -19, 0, 8, 31)
        + column(p, 19, 0, 8, 31)
    )
