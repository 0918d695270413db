"""The pillars at an arena's two ends. Each function draws one storey, around x = 0 and from y = 0 down."""

from svg import WHITE, ellipse, glow, group, line, linear, mix, path, polygon, rect, sparkle, taper

from .forms import gem, masonry, opening, two_tone
from .props import crown, gear, mushroom

WIDTH, STOREY = 190, 420
_TOP, _FOOT = -20, STOREY + 20  # a shaft overruns its storey, so that tiles can overlap


def _shaft(half, lit, shaded):
    return path(rect(-half, _TOP, 2 * half, _FOOT - _TOP), two_tone(-half, half, lit, shaded, 0.72))


def _stone_shaft(p, half):
    return _shaft(half, mix(p.stone, p.stone_shade, 0.3), p.stone_shade)


def _uprights(*positions):
    return "".join(f"M{x},{_TOP} L{x},{_FOOT}" for x in positions)


def _collar(p, top, height, half=92):
    return path(rect(-half, top, 2 * half, height), two_tone(-half, half, p.roof, p.roof_shade, 0.7), p.trim, 4)


def _courses(p, half, height):
    """The joints of brickwork."""
    joints = "".join(
        f"M{-half},{y} L{half},{y}"
        + "".join(f"M{x},{y} l0,{height}" for x in ((-half / 3, half / 2), (-half * 0.7, half / 8))[row % 2])
        for row, y in enumerate(range(0, STOREY + 1, height))
    )
    return line(joints, p.deep, 3, 0.3)


def shrine(p):
    flutes = line(_uprights(-52, 52), p.deep, 3, 0.25)
    niche = path(opening(0, 370, 66, 210), p.deep, p.trim, 4) + glow(0, 280, 66, p.water, 0.6)
    jewel = gem(0, 280, 34, 84, p.water)
    return _stone_shaft(p, 70) + flutes + masonry(p, 0, 96, 164, 70) + _collar(p, 44, 34) + niche + jewel


def trunk(p):
    bark = "".join(
        taper(f"M{x},{y} Q{x + 10},{y + length / 2} {x},{y + length}", [0, 7, 0], steps=6)
        for x, y, length in ((-48, 10, 190), (-16, 150, 240), (14, 20, 150), (46, 190, 210), (-50, 250, 150))
    )
    vine = "M-70,40 C-30,110 30,90 70,160 M-70,250 C-30,320 30,300 70,370"
    leaves = "".join(crown(p, p.leaf, x, y, size) for x, y, size in ((-52, 62, 1.8), (48, 146, 1.9), (-20, 298, 1.4)))
    return (
        _shaft(70, mix(p.wood, p.stone, 0.3), p.wood)
        + path(bark, p.deep, opacity=0.35)
        + line(vine, p.turf_shade, 11)
        + leaves
        + group(mushroom(p), 50, 404, 1.3, 24)
    )


def stele(p):
    rays = "".join(f"M{x * 0.6},232 L{x},286" for x in (-36, -12, 12, 36))
    waves = "".join(f"M-40,{y} l16,-14 l16,14 l16,-14 l16,14 l16,-14" for y in (334, 366))
    steps = masonry(p, 0, 50, 150, 24, 184) + _collar(p, 50, 26, 76) + masonry(p, 0, 100, 184, 24, 150)
    sun = glow(0, 186, 62, p.lamp, 0.6) + path(ellipse(0, 186, 32), p.trim, p.roof_shade, 6)
    return _stone_shaft(p, 74) + _courses(p, 74, 70) + steps + sun + line(rays + waves, p.roof_shade, 6)


def icicle(p):
    facets = polygon([(-66, 30), (-10, 130), (-66, 260)]) + polygon([(22, 200), (-40, 320), (22, 410)])
    drips = "".join(
        f"M{x - 13},74 l13,{length} l13,{-length}Z"
        for x, length in ((-68, 60), (-36, 120), (0, 50), (34, 96), (68, 44))
    )
    snow = "M-90,78 C-96,40 -50,30 -30,42 C-10,20 40,26 50,42 C80,34 96,56 90,78Z"
    return (
        _shaft(66, mix(p.roof, WHITE, 0.4), mix(p.roof, p.roof_shade, 0.6))
        + path(facets, WHITE, opacity=0.35)
        + line(_uprights(22), WHITE, 3, 0.6)
        + path(drips, linear(0, 74, 0, 190, WHITE, p.water))
        + path(snow, two_tone(-90, 90, WHITE, p.stone_shade, 0.75))
        + path(sparkle(-28, 250, 20) + sparkle(44, 340, 12), WHITE)
    )


def chimney(p):
    rivets = "".join(ellipse(x, 52, 6) for x in range(-68, 69, 34))
    grate = path(rect(-42, 130, 84, 130, 20), linear(0, 130, 0, 260, p.water, p.lamp), p.deep, 8)
    bars = line("M-14,132 L-14,258 M14,132 L14,258", p.deep, 8)
    return (
        _stone_shaft(p, 72)
        + _courses(p, 72, 42)
        + _collar(p, 30, 44, 86)
        + path(rivets, p.trim)
        + glow(0, 200, 90, p.water, 0.6)
        + grate
        + bars
        + group(gear(p), 0, 384, 2.3)
    )


def _light_beam(p, half):
    stops = (0, p.water, 0), (0.3, p.water, 0.7), (0.5, WHITE), (0.7, p.water, 0.7), (1, p.water, 0)
    return path(rect(-half, _TOP, 2 * half, _FOOT - _TOP), linear(-half, 0, half, 0, *stops))


def starlit(p):
    """Marble drums threaded on a beam of light."""
    drum = masonry(p, 0, 250, 124, 200) + line("M-36,60 L-36,240 M36,60 L36,240", p.stone_shade, 3)
    orbit = line(ellipse(0, 350, 86, 20), p.trim, 6) + path(ellipse(-58, 365, 12), p.bloom)
    return (
        _light_beam(p, 50)
        + drum
        + _collar(p, 30, 26, 78)
        + _collar(p, 244, 26, 78)
        + path(sparkle(0, 150, 44), p.trim)
        + orbit
    )


def turret(p):
    corbels = "".join(masonry(p, x, 104, 14, 30, 28) for x in (-66, -22, 22, 66))
    merlons = "".join(masonry(p, x, 50, 40, 30) for x in (-72, 0, 72))
    cloth = polygon([(-36, 250), (36, 250), (36, 370), (0, 400), (-36, 370)])
    return (
        _stone_shaft(p, 76)
        + _courses(p, 76, 42)
        + corbels
        + merlons
        + masonry(p, 0, 76, 184, 28)
        + glow(0, 180, 56, p.lamp, 0.5)
        + path(opening(0, 216, 30, 80), p.lamp, p.deep, 6)
        + path(cloth, two_tone(-36, 36, p.roof, p.roof_shade), p.trim, 4)
        + path(sparkle(0, 314, 24), p.trim)
    )


def shards(p):
    """Broken runestones that hang in a beam of light."""
    upper = polygon([(-62, 40), (20, 12), (70, 50), (58, 214), (-8, 190), (-70, 226)])
    lower = polygon([(-66, 262), (-6, 226), (60, 250), (72, 372), (10, 408), (-56, 384)])
    runes = "M-6,64 L-28,98 L-6,130 L16,98Z M-6,130 L-6,166 M-2,280 L-2,366 M-28,296 L-2,326 L24,296 M-20,350 L16,350"
    return _light_beam(p, 44) + path(upper + lower, two_tone(-70, 72, p.stone, p.stone_shade)) + line(runes, p.water, 7)
