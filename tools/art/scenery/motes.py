"""Specks carried on the wind, which show a fighter's speed anywhere in an arena."""

from typing import Callable, NamedTuple

from svg import WHITE, glow, line, path, polar, polyline, sparkle

MOTE_SIZE = 40


class Weather(NamedTuple):
    mote: Callable
    wind: tuple  # world units a second, y up


def petal(p):
    return path("M-11,6 Q-10,-9 9,-9 L6,-4 L12,-3 Q6,11 -11,6Z", "#ffd0e0")


def leaf(p):
    return path("M-14,8 Q-10,-12 14,-8 Q10,10 -14,8Z", p.turf) + line("M-16,10 L7,-4", p.turf_shade, 1.4)


def sand(p):
    return path("M-19,1 Q4,-5 19,-1 Q4,3 -19,1Z M-8,9 Q4,5 11,8 Q4,10 -8,9Z", p.lamp)


def snowflake(p):
    return line(
        "".join(polyline([polar(0, 0, 9, angle), polar(0, 0, -9, angle)]) for angle in (0, 60, 120)), WHITE, 2.6
    )


def spark(p):
    return glow(0, 0, 19, p.water, 0.9) + path(sparkle(0, 0, 10), p.lamp)


def raindrop(p):
    return line("M7,-18 L-7,18", p.water, 1.8, 0.8)
