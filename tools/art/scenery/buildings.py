"""Each realm's landmarks. They stand on the origin, within 70 units of it and under 150 tall."""

from svg import (
    arc,
    ellipse,
    glow,
    group,
    line,
    linear,
    mix,
    path,
    polar,
    polygon,
    polyline,
    radial,
    rect,
    sparkle,
    star,
    taper,
    turned,
)

from .forms import column, cone, gem, masonry, opening, stairs, two_tone
from .props import crown


def _swept_roof(p, base, half, height):
    eaves = f"M{-half - 6},{base - 7} L{-half},{base} L{half},{base} L{half + 6},{base - 7}"
    ridge = f"Q{half * 0.6},{base - 3} {half * 0.45},{base - height} L{-half * 0.45},{base - height} Q{-half * 0.6},{base - 3} {-half - 6},{base - 7}Z"
    return path(f"{eaves} {ridge}", two_tone(-half, half, p.roof, p.roof_shade)) + line(eaves, p.trim, 1.8)


def temple(p):
    hall = path(rect(-32, -48, 64, 36), p.deep) + path(opening(0, -14, 16, 27), p.lamp)
    hall += "".join(column(p, x, -14, 6, 32) for x in (-31, -16, 16, 31))
    podium = masonry(p, 0, -8, 80, 6) + path(rect(-45, -8, 90, 7), p.stone_shade) + path(rect(-45, -9, 90, 2), p.stone)
    loft = masonry(p, 0, -58, 32, 16) + path(ellipse(0, -66, 3.4), p.deep)
    finial = (
        glow(0, -102, 28, p.water, 0.7) + line(ellipse(0, -101, 17, 4.5), p.trim, 1.6) + gem(0, -102, 14, 29, p.roof)
    )
    return (
        hall + podium + stairs(p, 5, 30, 19) + loft + _swept_roof(p, -46, 42, 15) + _swept_roof(p, -72, 25, 12) + finial
    )


def windmill(p):
    sails = "".join(turned("M1,-60 L1,-96 L12,-94 L8,-62Z", 25 + 90 * i, (0, -54)) for i in range(4))
    spars = "".join(turned("M0,-54 L0,-97", 25 + 90 * i, (0, -54)) for i in range(4))
    tower = masonry(p, 0, 0, 34, 48, 22) + cone(p, 0, -47, 34, 26) + path(opening(-2, 0, 9, 15), p.deep)
    return (
        tower + path(sails, mix(p.stone, p.bloom, 0.35)) + line(spars, p.wood, 1.6) + path(ellipse(0, -54, 3), p.trim)
    )


def _hut(p, x, base, size):
    walls = masonry(p, 0, 0, 20, 14) + path(opening(-2, -2, 6, 10), p.lamp) + cone(p, 0, -13, 32, 18)
    return group(walls + path(rect(-16, 0, 32, 2.5), p.wood), x, base, size)


def great_tree(p):
    trunk = "M-38,3 Q-14,-8 -14,-40 Q-15,-62 -50,-80 L-45,-86 Q-18,-76 -6,-66 L-4,-100 L7,-100 L9,-68 Q24,-80 48,-86 L51,-79 Q16,-62 16,-38 Q16,-8 40,3 Q20,4 12,0 Q0,7 -12,0 Q-22,4 -38,3Z"
    wood = path(trunk, two_tone(-30, 30, p.wood, mix(p.wood, p.deep, 0.45))) + line(
        "M-9,-26 Q-7,-50 -16,-62 M1,-34 L0,-60", p.deep, 1, 0.4
    )
    boughs = ((-26, -112, 1.5), (28, -114, 1.5), (0, -122, 1.6), (-54, -90, 1.35), (55, -92, 1.3), (-2, -98, 1.3))
    leaves = "".join(crown(p, p.leaf, *bough) for bough in boughs)
    lamps = ((-62, -60), (-44, -54), (64, -62))
    lanterns = line("".join(f"M{x},-80 L{x},{y}" for x, y in lamps), p.turf_shade, 0.8)
    lanterns += "".join(glow(x, y, 10, p.lamp, 0.7) for x, y in lamps) + path(
        "".join(ellipse(x, y, 2.6, 3.4) for x, y in lamps), p.lamp
    )
    return wood + path(opening(-1, 1, 13, 22), p.lamp) + lanterns + leaves + _hut(p, 29, -38, 0.95)


def stilt_village(p):
    stilts = line(
        "M-34,0 L-32,-20 M-14,0 L-16,-20 M-33,-4 L-16,-18 M14,0 L17,-42 M36,0 L33,-42 M15,-8 L34,-24 L17,-38",
        p.wood,
        2.2,
    )
    return (
        stilts
        + line("M-10,-20 Q4,-22 10,-42 M-10,-26 Q2,-28 9,-47", p.wood, 1.2)
        + _hut(p, -24, -21, 1.1)
        + _hut(p, 25, -43, 1.2)
    )


def ziggurat(p):
    markup = (
        glow(0, -100, 36, p.lamp, 0.7) + path(star(0, -100, 18, 11, 12), p.trim) + path(ellipse(0, -100, 8.5), p.lamp)
    )
    for tier in range(4):
        base, width = -tier * 15, 124 - tier * 25
        niches = "".join(
            rect(side * x - 1.5, base - 10, 3, 6) for x in range(18, width // 2 - 6, 9) for side in (-1, 1)
        )
        markup += masonry(p, 0, base, width, 15, width - 9) + path(rect(3 - width / 2, base - 15, width - 6, 2), p.roof)
        markup += path(niches, p.deep, opacity=0.55)
    shrine = masonry(p, 0, -60, 28, 17, 24) + path(rect(-16, -81, 32, 4), p.roof) + path(rect(-4.5, -73, 9, 13), p.deep)
    return markup + shrine + stairs(p, 3, 28, 63, 13)


def sun_gate(p):
    def segment(start, end):
        return polygon(arc(0, -44, 40, start, end, steps=16) + arc(0, -44, 28, end, start, steps=16))

    ring = path(segment(75, 385), two_tone(-40, 40, p.stone, p.stone_shade, 0.7))
    loose = group(path(segment(35, 62), p.stone), 7, -6)
    studs = path("".join(ellipse(*polar(0, -44, 34, angle), 2.3) for angle in range(90, 380, 30)), p.roof)
    return (
        ring
        + loose
        + studs
        + masonry(p, 0, 1, 62, 11, 48)
        + glow(0, -44, 24, p.lamp, 0.7)
        + gem(0, -44, 12, 22, p.trim)
    )


def _turret(p, x, width, height, spire):
    windows = "".join(
        opening(x - width * 0.08, y, width * 0.28, width * 0.62) for y in range(int(width - height), -12, 24)
    )
    collar = path(rect(x - width * 0.62, -height, width * 1.24, 2.5), p.trim)
    return masonry(p, x, 0, width, height) + path(windows, p.lamp) + cone(p, x, -height, width * 1.35, spire) + collar


def ice_palace(p):
    turrets = ((-22, 14, 62, 44), (24, 14, 68, 46), (0, 22, 84, 58), (-46, 15, 36, 36), (47, 15, 42, 36))
    markup = glow(0, -126, 22, p.water, 0.6) + "".join(_turret(p, *turret) for turret in turrets)
    gate = masonry(p, 0, 0, 78, 20) + path(opening(0, 0, 30, 42), p.roof_shade) + path(opening(0, 0, 17, 29), p.lamp)
    icicles = "".join(
        polygon([(x, -20), (x + 5, -20), (x + 2.5, -13 + x % 3)]) for x in (-39, -33, -27, -21, 17, 23, 29, 34)
    )
    return markup + gate + path(icicles, p.roof) + stairs(p, 7, 30, 8, 3)


def watchtower(p):
    return _turret(p, 17, 14, 34, 26) + _turret(p, -4, 22, 58, 42) + path(opening(-5, 0, 9, 14), p.deep)


def forge(p):
    markup = ""
    for x, height in ((-34, 84), (30, 102), (50, 62)):
        puffs = "".join(ellipse(x + i * i * 1.6, -height - 5 - i * 8, 5 + i * 2, 4 + i * 1.3) for i in range(4))
        markup += path(
            puffs, linear(0, -height, 0, -height - 40, (0, p.water, 0.9), (0.4, p.roof_shade, 0.6), (1, p.deep, 0.1))
        )
        markup += masonry(p, x, 0, 19, height, 12) + path(
            rect(x - 8.5, -height, 17, 4) + rect(x - 7.5, 14 - height, 15, 2), p.trim
        )
    horns = "".join(taper(f"M{side * 18},-58 Q{side * 32},-62 {side * 25},-80", [4, 3, 0], steps=6) for side in (-1, 1))
    hall = masonry(p, 0, 0, 104, 42, 84) + path(
        "M-48,-41 L-22,-64 L22,-64 L48,-41Z", two_tone(-48, 48, p.roof, p.roof_shade)
    )
    mouth = (
        glow(0, -14, 40, p.water, 0.7)
        + path(opening(0, 0, 38, 38), p.deep)
        + path(opening(0, 0, 30, 32), linear(0, -32, 0, 0, p.water, p.lamp))
    )
    vents = path("".join(rect(x - 2, -30, 4, 14) for x in (-36, -28, 28, 36)) + ellipse(0, -52, 5), p.lamp)
    return (
        markup
        + path(horns, p.trim)
        + hall
        + mouth
        + vents
        + line("M-8,-26 L-8,-16 M0,-31 L0,-14 M8,-26 L8,-16", p.deep, 2.2)
    )


def anvil(p):
    iron = "M-52,-52 L40,-54 L40,-42 Q16,-40 14,-26 Q15,-16 28,-10 L-24,-10 Q-10,-16 -11,-27 Q-12,-37 -24,-39 Q-42,-41 -52,-52Z"
    sword = path("M0,-53 L-1,-88 L9,-88 L8,-53Z", linear(0, -88, 0, -53, p.water, p.lamp))
    hilt = path(rect(-9, -92, 26, 4.5) + rect(2, -106, 4, 15) + ellipse(4, -108, 3.5), p.trim)
    body = path(iron, two_tone(-52, 40, p.stone, p.stone_shade, 0.65)) + line("M-48,-52 L39,-54", p.water, 1.6)
    return glow(4, -64, 36, p.water, 0.6) + sword + hilt + body + masonry(p, 2, 1, 72, 11, 62)


def throne(p):
    halo = (
        glow(0, -82, 62, p.bloom, 0.55)
        + line(ellipse(0, -82, 46), p.trim, 2.2)
        + line(ellipse(0, -82, 39), p.lamp, 0.7)
    )
    halo += path("".join(sparkle(*polar(0, -82, 55, angle), 6) for angle in range(-90, 91, 30)), p.lamp)
    blades = "".join(
        path(
            turned(polygon([(-5, -30), (-8, 16 - reach), (0, -reach), (8, 16 - reach), (5, -30)]), lean, (0, -16)),
            colour,
        )
        for lean, reach, colour in (
            (-30, 88, p.stone_shade),
            (30, 88, p.stone_shade),
            (-15, 106, p.stone),
            (15, 106, p.stone),
            (0, 126, p.stone),
        )
    )
    seat = (
        path(opening(0, -30, 24, 56), p.roof_shade, p.trim, 1.6)
        + path(rect(-15, -36, 30, 7), p.roof)
        + masonry(p, 0, -18, 36, 12)
    )
    arms = column(p, -19, -18, 7, 26) + column(p, 19, -18, 7, 26) + gem(0, -101, 8, 16, p.water)
    return halo + blades + seat + arms + masonry(p, 0, -9, 72, 9) + masonry(p, 0, 0, 100, 9) + stairs(p, 4, 34, 22, 5)


def observatory(p):
    glass = group(path("M-3,0 L-5,-42 L5,-42 L3,0Z", p.trim) + path(rect(-6, -46, 12, 5), p.lamp), 4, -46, turn=42)
    dome = path(polygon(arc(0, -36, 29, -90, 90, steps=14)), two_tone(-29, 29, p.roof, p.roof_shade))
    windows = path("".join(opening(x, -7, 8, 20) for x in (-16, 0, 16)), p.lamp)
    return (
        glass
        + dome
        + masonry(p, 0, 0, 56, 36)
        + path(rect(-32, -38, 64, 4), p.trim)
        + windows
        + path(sparkle(-9, -51, 6), p.lamp)
    )


def storm_spire(p):
    markup = glow(0, -134, 30, p.water, 0.8) + _turret(p, -35, 13, 32, 24) + _turret(p, 35, 13, 40, 24)
    for storey in range(6):
        base, width = -storey * 19, 52 - storey * 6.5
        windows = "".join(opening(side * width * 0.26, base - 4, 4, 10) for side in (-1, 0, 1))
        eaves = polygon(
            [
                (-width / 2 - 6, base - 23),
                (0, base - 21),
                (width / 2 + 6, base - 23),
                (width / 2 - 1, base - 16),
                (1 - width / 2, base - 16),
            ]
        )
        markup += (
            masonry(p, 0, base, width, 19, width - 4)
            + path(windows, p.lamp)
            + path(eaves, two_tone(-width / 2, width / 2, p.roof, p.roof_shade))
        )
    prongs = "".join(
        taper(f"M{side * 6},-116 Q{side * 20},-130 {side * 7},-149", [2.5, 2.5, 0], steps=7) for side in (-1, 1)
    )
    return markup + path(prongs, p.trim) + gem(0, -133, 10, 22, p.water) + stairs(p, 7, 24, 9, 3)


def portal(p):
    well = path(ellipse(0, -64, 41), radial(0, -64, 41, (0, p.lamp), (0.35, p.water), (0.8, p.roof_shade), (1, p.deep)))
    swirl = "".join(
        polyline(polar(0, -64, 5 + step * 2.4, turn + step * 16) for step in range(14)) for turn in (0, 120, 240)
    )
    stones = "".join(
        polygon(arc(0, -64, 54, angle - 15, angle + 15, steps=3) + arc(0, -64, 42, angle + 14, angle - 14, steps=3))
        for angle in range(0, 360, 36)
    )
    runes = path("".join(sparkle(*polar(0, -64, 48, angle), 4) for angle in range(0, 360, 36)), p.lamp)
    ring = path(stones, two_tone(-54, 54, p.stone, p.stone_shade, 0.7))
    return (
        glow(0, -64, 74, p.water, 0.6)
        + well
        + line(swirl, p.lamp, 1.4, 0.6)
        + ring
        + runes
        + masonry(p, 0, 0, 70, 8, 56)
    )
