"""Skies, and the wonders that hang in them. A wonder is drawn around the origin."""

import math
import random

from svg import WHITE, ellipse, glow, group, line, linear, mix, path, polar, polygon, radial, rect, sparkle

from .horizons import wisp

WIDTH, HEIGHT = 2400, 1080


def gradient(realm, bottom=HEIGHT):
    return path(rect(0, 0, WIDTH, bottom), linear(0, 0, 0, HEIGHT, *zip((0, 0.28, 0.5, 0.67, 0.82), realm.sky)))


def sunlight(realm, x, y, radius=520):
    """The glow of a sun, as one fill: large gradients are what makes a backdrop slow."""
    core, halo = realm.sunlight
    stops = (
        (0, core),
        (0.1, core, 0.9),
        (0.32, mix(core, halo, 0.4), 0.62),
        (0.6, halo, 0.24),
        (0.85, halo, 0.05),
        (1, halo, 0),
    )
    return path(ellipse(x, y, radius), radial(x, y, radius, *stops))


def rays(x, y, radius, colour, opacity, count=14):
    """Shafts of light fanning out above a point."""
    step = 200 / count
    fan = "".join(
        polygon([(x, y), polar(x, y, radius, i * step - 100), polar(x, y, radius, (i + 0.42) * step - 100)])
        for i in range(count)
    )
    return path(fan, radial(x, y, radius, (0, colour, opacity), (1, colour, 0)))


def stars(width, height, count, seed=0):
    rng = random.Random(seed)
    spots = [(rng.uniform(12, width - 12), rng.uniform(12, height - 12)) for _ in range(count)]
    faint = "".join(rect(round(x), round(y), 2.6, 2.6) for x, y in spots[count // 6 :])
    return path(faint, WHITE, opacity=0.55) + path(
        "".join(sparkle(x, y, rng.uniform(5, 11)) for x, y in spots[: count // 6]), "#fff4d8"
    )


def cirrus():
    return path(
        wisp(-130, -30, 290) + wisp(60, 8, 200) + wisp(220, -90, 210) + wisp(-40, 120, 250), WHITE, opacity=0.16
    )


def sunbeams():
    shafts = "".join(
        polygon([(x, -280), (x + w, -280), (x + w * 1.8 + 230, 280), (x + 230, 280)])
        for x, w in ((-440, 50), (-320, 100), (-110, 36), (10, 90))
    )
    return path(shafts, linear(0, -280, 0, 280, (0, "#fbffc8", 0), (0.3, "#fbffc8", 0.22), (1, "#fbffc8", 0)))


def low_sun():
    disc = path(
        ellipse(0, 0, 210), linear(0, -210, 0, 210, (0, "#fff6c8"), (0.6, "#ffd880", 0.85), (1, "#ffb868", 0.2))
    )
    return (
        line(ellipse(0, 0, 240), "#ffe6a0", 16, 0.16)
        + disc
        + path(wisp(-130, 30, 300) + wisp(150, 86, 280) + wisp(190, -50, 170), "#f49a68", opacity=0.7)
    )


def moon():
    craters = ellipse(-34, -28, 22) + ellipse(30, 26, 28) + ellipse(-22, 50, 12) + ellipse(38, -44, 11)
    disc = path(ellipse(0, 0, 104), linear(-70, -70, 80, 80, "#f6fcff", "#a8ccf4"))
    return (
        glow(0, 0, 220, "#cfeaff", 0.6)
        + line(ellipse(0, 0, 200), WHITE, 4, 0.14)
        + disc
        + path(craters, "#8fb4e8", opacity=0.4)
    )


def eclipse():
    return (
        glow(0, 0, 250, "#ff7a30", 0.95)
        + path(ellipse(0, 0, 100), "#ffd070")
        + path(ellipse(4, -3, 96), "#3a1230")
        + path(sparkle(-78, 60, 44), "#fff0c0")
    )


def ringed_planet():
    globe = path(ellipse(0, 0, 150), radial(-70, -70, 270, "#ffc8ec", "#b070e8", "#4a34a8", "#2a1c78"))
    bands = line("M-138,-52 Q0,-14 138,-52 M-112,-96 Q0,-66 112,-96 M-122,82 Q0,116 122,82", "#ffe0f8", 11, 0.14)

    def ring(side):
        halves = ((300, 88, 20, 0.5), (250, 68, 9, 0.35))
        return "".join(
            path(
                f"M{-x},0 C{-x},{side * y} {x},{side * y} {x},0 L{x - w * 2},0 C{x - w * 2},{side * (y - w)} {w * 2 - x},{side * (y - w)} {w * 2 - x},0Z",
                "#ffdca8",
                opacity=alpha,
            )
            for x, y, w, alpha in halves
        )

    return group(ring(-1) + globe + bands + ring(1), turn=-18) + path(
        ellipse(340, 130, 24), linear(320, 110, 360, 150, "#b8f0ff", "#4a4ab8")
    )


def lightning():
    bolt = "M-20,-270 L-64,-150 L-12,-128 L-80,10 L-36,26 L-110,260 M-12,-128 L70,-50 L48,-8 L130,100 M-80,10 L-170,70 L-160,110 L-220,170"

    def stroke(colour, width, opacity):
        return line(
            bolt, linear(0, -270, 0, 260, (0, colour, 0), (0.25, colour), (0.7, colour), (1, colour, 0)), width, opacity
        )

    return stroke("#8ad8ff", 30, 0.12) + stroke("#8ad8ff", 13, 0.35) + stroke("#f0fcff", 4.5, 1)


def aurora():
    """Curtains of upright streaks, each fading upward from a winding hem."""
    markup = ""
    for phase, level, hem, top in ((2.2, 20, "#c880ff", "#5a48e0"), (0, 150, "#70ffc8", "#20a8d8")):
        for x in range(-440, 440, 20):
            left, right = (level + 62 * math.sin(u / 130 + phase) - u * 0.1 for u in (x, x + 20))
            height, strength = 200 + 34 * math.sin(x / 23), 0.8 * math.cos((x + 10) / 880 * math.pi) ** 1.1
            fade = linear(
                0, 14, 0, -height, (0, hem, 0), (0.09, hem, strength), (0.45, top, strength * 0.4), (1, top, 0)
            )
            slope = math.degrees(math.atan2(right - left, 20))
            markup += f'<g transform="translate({x},{left:.1f}) skewY({slope:.1f})">{path(rect(0, -height, 20, height + 14), fade)}</g>'
    return markup
