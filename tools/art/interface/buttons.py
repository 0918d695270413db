"""Buttons, rings and bars."""

from svg import INK, WHITE, ellipse, group, line, path, rect, write_sprite

from .figure import write_centred
from .palette import GILT, SILVER, TONES, downward


def slab(width, height, tone, radius=28, lip=12):
    """A glossy rounded button that fills a sprite, shadow included."""
    x, y, w, h = 5, 4, width - 10, height - 14
    face_end = y + h - lip
    inner_light = downward(y, face_end, (0, WHITE, 0.85), (0.5, WHITE, 0.12), (1, WHITE, 0.25))
    gloss = downward(y, y + h * 0.5, (0, WHITE, 0.3), (1, WHITE, 0.12))
    return (
        path(rect(x - 3, y + 6, w + 6, h + 3, radius + 3), INK, opacity=0.3)
        + path(rect(x, y, w, h, radius), tone.lip, INK, 5.5)
        + path(rect(x + 2.7, y + 2.7, w - 5.4, h - lip - 3, radius - 3), downward(y, face_end, tone.top, tone.bottom))
        + line(rect(x + 5, y + 5, w - 10, h - lip - 7.5, radius - 5), inner_light, 3)
        + path(rect(x + 10, y + 9, w - 20, (h - lip) * 0.42, radius - 12), gloss)
        + group(path(ellipse(0, 0, 8, 3.8), WHITE, opacity=0.9), x + radius * 0.75, y + radius * 0.6, turn=-32)
    )


def ring(radius, width, metal=GILT):
    circle = ellipse(0, 0, radius)
    return line(circle, INK, width + 7) + line(circle, downward(-radius, radius, *metal), width)


def disc(radius, tone, metal=GILT):
    """A glossy round button in a metal ring."""
    r = radius
    return (
        path(ellipse(0, 4, r + 5), INK, opacity=0.3)
        + path(ellipse(0, 0, r), tone.lip)
        + path(ellipse(0, -r * 0.08, r * 0.92, r * 0.86), downward(-r, r * 0.7, tone.top, tone.bottom))
        + path(ellipse(0, -r * 0.44, r * 0.64, r * 0.38), WHITE, opacity=0.22)
        + ring(r - 1, max(4.5, r * 0.1), metal)
    )


def _bar_fill(tone):
    return path(rect(5, 5, 110, 34, 17), downward(5, 39, (0, tone.top), (0.7, tone.bottom), (1, tone.lip))) + path(
        rect(14, 9, 92, 9, 4.5), WHITE, opacity=0.45
    )


def draw():
    for name, tone in TONES.items():
        write_sprite(f"ui/button_{name}", 240, 120, slab(240, 120, tone), slice=(42, 38, 42, 50))
        write_centred(f"ui/round_{name}", 120, 120, disc(50, tone, SILVER if name == "neutral" else GILT))
    write_centred("ui/knob", 72, 72, disc(26, TONES["gold"], SILVER))
    write_centred("ui/portrait_ring", 160, 160, ring(70, 9))
    write_centred("ui/portrait_ring_silver", 160, 160, ring(70, 9, SILVER))

    bar_slice = (22, 21, 22, 21)
    well = path(rect(3, 3, 114, 38, 19), downward(3, 41, "#150f38", "#352e7c"), INK, 4)
    write_sprite("ui/bar_back", 120, 44, well, slice=bar_slice)
    for name in ("green", "blue", "gold", "red"):
        write_sprite(f"ui/bar_{name}", 120, 44, _bar_fill(TONES[name]), slice=bar_slice)
