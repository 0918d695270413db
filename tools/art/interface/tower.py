"""The tower, in storeys that stack without a seam."""

from svg import ENERGY, GOLD, INK, WHITE, ellipse, glow, group, line, mix, path, rect, shade, shifted, star, write_sprite

from .figure import Figure, both_sides, resized, write_centred
from .palette import MARBLE, TONES, across, downward
from .title import island, north_star

WIDTH = 560
STOREY = 180

_DUSK = "#7c78b8"


def _rounded_stone(stone, half_width):
    shadow = mix(stone, "#6a58b0", 0.5)
    return across(-half_width, half_width, (0, shadow), (0.14, stone), (0.62, stone), (1, mix(shadow, INK, 0.15)))


def _arch(half_width, top, bottom):
    w = half_width
    return (
        f"M{-w},{bottom} L{-w},{top + w} Q{-w},{top + w * .25} 0,{top}"
        f" Q{w},{top + w * .25} {w},{top + w} L{w},{bottom}Z"
    )


def storey(stone=MARBLE, trim=GOLD, lamp=("#6a58c8", "#2a2470")):
    """One floor, from y = 0 down to STOREY, with a doorway in its middle."""
    wall = path(rect(-236, 0, 472, STOREY), _rounded_stone(stone, 236))
    courses = " ".join(f"M-236,{y} L236,{y}" for y in (38, 76, 114))
    joints = " ".join(
        f"M{x + row % 2 * 36},{row * 38} L{x + row % 2 * 36},{row * 38 + 38}"
        for row in range(4)
        for x in range(-198, 200, 72)
    )
    side = Figure(outline=6, inner_line=3)
    side.flat(shifted(_arch(27, 38, 120), 144, 0), trim).flat(
        shifted(_arch(19, 47, 116), 144, 0), downward(47, 116, *lamp)
    )
    side.line("M144,50 L144,116 M126,84 L162,84", INK, 2.5).solid(rect(110, 116, 68, 10, 4), stone)
    side.flat(rect(212, 4, 36, 150), across(212, 248, stone, stone, shade(stone)))
    side.solid(rect(206, 3, 48, 14, 3), trim).solid(rect(206, 138, 48, 14, 3), trim)
    front = (
        Figure(outline=6, inner_line=3).flat(_arch(80, 8, 152), trim).flat(_arch(69, 19, 152), downward(19, 152, *lamp))
    )
    front.flat(rect(-270, 150, 540, 27, 8), _rounded_stone(stone, 270)).paint(rect(-266, 159, 532, 8), trim)
    return (
        wall
        + line(courses + joints, shade(stone), 2.5, 0.45)
        + path(rect(-236, 0, 472, 14), INK, opacity=0.2)
        + both_sides(side.done())
        + front.done()
    )


def lit_storey():
    return (
        storey(lamp=("#fffbd0", "#ffb02a"))
        + both_sides(glow(144, 84, 62, "#fff0a0", 0.6))
        + glow(0, 90, 88, WHITE, 0.7)
    )


def roof():
    """The spire, which rises 350 units from y = 0."""
    tiles = across(-270, 270, (0, "#58d8dc"), (0.6, "#2fa8c8"), (0.62, "#2a80b8"), (1, "#2a60b0"))
    figure = Figure(outline=7, inner_line=3)

    def eaves(half_width, y, height, ridge):
        w = half_width
        slope = (
            f"M{-w - 20},{y - 36} Q{-w * .6},{y - 24} {-ridge},{y - height}"
            f" L{ridge},{y - height} Q{w * .6},{y - 24} {w + 20},{y - 36}"
        )
        figure.flat(f"{slope} L{w},{y} L{-w},{y}Z", tiles).tube(
            f"M{-w - 18},{y - 34} L{-w},{y - 2} L{w},{y - 2} L{w + 18},{y - 34}", GOLD, 8
        )

    eaves(250, -6, 100, 104)
    figure.flat(rect(-92, -164, 184, 60), _rounded_stone(MARBLE, 92))
    for x in (-52, 0, 52):
        figure.flat(shifted(_arch(13, -146, -112), x, 0), "#ffe04a")
    eaves(136, -156, 100, 8)
    return glow(0, -286, 66, ENERGY, 0.9) + figure.done() + group(north_star(), 0, -286, 1.1)


def foundation():
    """The steps and the island under the first floor, from y = 0 down to 330."""
    steps = Figure(outline=6, inner_line=3).flat(rect(-250, 2, 500, 34, 4), _rounded_stone(MARBLE, 250))
    for i in range(4):
        steps.solid(rect(-76 - i * 12, 2 + i * 15, 152 + i * 24, 15, 3), MARBLE)
    for x in (-200, 200):
        steps.flat(star(x, 19, 13, 9), ENERGY, 2)
    return resized(island(), 0, 20, 2.58) + steps.done()


def flag():
    """A milestone's pennant, on a pole that stands on a floor's ledge."""
    cloth = "M-42,-62 C-10,-72 16,-52 52,-62 L38,-32 L52,-2 C16,8 -10,-12 -42,-2Z"
    figure = Figure(outline=6, inner_line=3).solid(cloth, TONES["red"].bottom)
    return figure.tube("M-46,-66 L-46,66", GOLD, 7).solid(ellipse(-46, -70, 8), GOLD).done()


def draw():
    floors = {
        "floor": storey(),
        "floor_current": lit_storey(),
        "floor_locked": storey(_DUSK, "#a8a4d4", ("#38327a", "#1c1648")),
    }
    for name, floor in floors.items():
        write_sprite(f"tower/{name}", WIDTH, STOREY, group(floor, WIDTH / 2))
    write_sprite("tower/roof", WIDTH, 360, group(roof(), WIDTH / 2, 360))
    write_sprite("tower/base", WIDTH, 360, group(foundation(), WIDTH / 2))
    write_centred("tower/flag", 128, 172, flag())
