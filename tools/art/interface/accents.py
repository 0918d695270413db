"""Lights and small marks that draw the eye."""

from svg import INK, WHITE, ellipse, glow, rgb, to_hex, group, line, path, polar, polygon, radial, rect, sparkle, star, write_sprite

from .figure import Figure, write_centred
from .palette import AZURE, GILT, TONES, downward


def rays(radius, colour=WHITE, opacity=1, count=14):
    step = 360 / count
    wedges = (
        polygon([(0, 0), polar(0, 0, radius, i * step), polar(0, 0, radius, (i + 0.45) * step)]) for i in range(count)
    )
    fade = radial(0, 0, radius, (0, colour, opacity), (0.45, colour, opacity * 0.55), (0.98, colour, 0))
    return path("".join(wedges), fade)


def slow_motion(side, dark, dark_opacity, light, light_opacity, light_size):
    """A dark wash with a soft light added at its middle, as one opaque picture to be laid on at dark_opacity.

    The screen is blended over once instead of twice. side is the square's size in the units that light_size, the
    light's width and height, is given in."""
    wash = [c * dark_opacity for c in rgb(dark)]
    falloff = [(0, 1), (0.3, 0.6), (0.6, 0.2), (0.85, 0.04), (1, 0)]

    def seen(amount):
        # What the two gave together, before the picture's own opacity takes it back.
        lit = [w + c * light_opacity * amount for w, c in zip(wash, rgb(light))]
        return to_hex([c / dark_opacity for c in lit])

    radius = 127
    fill = radial(0, 0, radius, *[(t, seen(a), 1) for t, a in falloff])
    shape = light_size[0] / side * 256 / (2 * radius), light_size[1] / side * 256 / (2 * radius)
    return path(rect(-128, -128, 256, 256), dark) + group(path(ellipse(0, 0, radius), fill), scale=shape)


def _dot():
    return (
        path(ellipse(0, 0, 18.5), downward(-18, 18, "#ff6a5a", "#e01238"), INK, 9)
        + line(ellipse(0, 0, 17.5), WHITE, 3.2)
        + path("M-3.2,-10 L3.2,-10 L1.8,2 L-1.8,2Z" + ellipse(0, 8.4, 2.4), WHITE, WHITE, 1.6)
    )


def _badge():
    burst = Figure(outline=7, inner_line=3).flat(star(0, 0, 58, 47, 12), downward(-50, 56, "#fff27a", "#ffb820"))
    return burst.line(ellipse(0, 0, 40), WHITE, 2.5, 0.6).done()


def _hand():
    """A white glove that points straight up, with its fingertip at the origin."""
    glove = (
        "M-11,11 C-11,-4 11,-4 11,11 L11,46 C13,36 29,36 30,49 C34,41 48,43 48,55 C53,49 65,52 65,64 "
        "L65,88 C65,102 58,108 55,118 L0,118 C-8,106 -24,94 -36,72 C-42,60 -27,52 -19,63 L-11,73Z"
    )
    hand = Figure(outline=10, inner_line=4).flat(glove, WHITE)
    hand.paint("M63,66 L63,88 C63,101 56,107 54,116 L1,116 L-8,104 C20,114 54,104 63,66Z", "#c4d0f4")
    hand.line("M11,46 L11,62 M30,49 L30,65 M48,55 L48,68 M-11,73 L-9,82", INK, 3.6)
    return hand.solid(rect(-6, 114, 67, 24, 9), AZURE).line("M2,121 L53,121", GILT[1], 3.6).done()


def _pointer():
    arrow = Figure(outline=8, inner_line=3)
    arrow.flat("M-15,-36 L15,-36 L15,-6 L34,-6 L0,36 L-34,-6 L-15,-6Z", downward(-36, 30, *TONES["gold"][:2]))
    return arrow.line("M-9,-30 L-9,-1 L-21,-1", WHITE, 3, 0.7).done()


def _beam():
    """Light that rises from a pedestal's top: nested shafts, so that it has no hard edge."""
    fade = downward(0, 250, (0, WHITE, 0), (0.55, WHITE, 0.07), (1, WHITE, 0.22))
    shafts = (
        f"M{128 - 1.4 * r:g},0 L{128 - r},235 A{r},{r / 5:g} 0 0 0 {128 + r},235 L{128 + 1.4 * r:g},0Z"
        for r in (90, 75, 55, 30)
    )
    return "".join(path(shaft, fade) for shaft in shafts)


def draw():
    write_sprite("ui/beam", 256, 256, _beam())
    write_centred("ui/glow", 256, 256, glow(0, 0, 127, WHITE))
    write_centred("ui/rays", 512, 512, rays(255))
    write_centred("ui/slow_motion", 256, 256, slow_motion(2600, "#0e0a30", 0.86, "#4a3ad8", 0.75, (2000, 1500)))
    write_centred("ui/sparkle", 64, 64, glow(0, 0, 22, WHITE, 0.6) + path(sparkle(0, 0, 31), WHITE))
    fade = downward(0, 256, (0, WHITE, 1), (0.35, WHITE, 0.6), (0.7, WHITE, 0.18), (1, WHITE, 0))
    write_sprite("ui/shade", 64, 256, path(rect(0, 0, 64, 256), fade))
    write_centred("ui/dot", 48, 48, _dot())
    write_centred("ui/badge", 128, 128, _badge())
    write_centred("ui/pointer", 84, 84, _pointer())
    write_sprite("ui/hand", 160, 160, group(_hand(), 12, 11, 0.98, -35))
