"""Drawing helpers shared by every art generator.

A colour is "#rrggbb". A shape is SVG path data in absolute M, L, C, Q and Z commands with each point
written "x,y". Markup is a string of SVG elements, joined with +. Angles are degrees, y points down.
"""

import math
import re
import zlib
from pathlib import Path
from typing import NamedTuple

ASSETS = Path(__file__).resolve().parents[2] / "assets"

INK = "#1a1033"
WHITE = "#ffffff"
GOLD = "#ffc233"
ENERGY = "#5ff2ff"
RIM = "#9be8ff"


def number(value, digits=2):
    """The shortest text for a rounded number."""
    return f"{round(value, digits) + 0.0:g}"


# Colours


def rgb(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def to_hex(channels):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in channels)


def mix(first, second, amount):
    return to_hex([a + (b - a) * amount for a, b in zip(rgb(first), rgb(second))])


def shade(colour):
    """The colour in shadow: warm colours lean red, cool ones violet."""
    r, g, b = rgb(colour)
    if r > b + 24 and r > g:
        return to_hex([r * 0.82, g * (0.6 if r > b + 70 else 0.72), b * 0.66 + 12])
    return to_hex([r * 0.64, g * 0.68, b * 0.8 + 14])


def light(colour, amount=0.4):
    """The colour in sunlight: brighter first, then paler."""
    peak = max(*rgb(colour), 1)
    gain = min(1 + amount * 1.1, 255 / peak)
    brighter = to_hex([c * gain for c in rgb(colour)])
    return mix(brighter, "#fffbd0", amount * (0.25 + 0.6 * (peak / 255) ** 3))


# Shapes

_POINT = re.compile(r"(-?[\d.]+(?:e[-+]?\d+)?),(-?[\d.]+(?:e[-+]?\d+)?)")
_KAPPA = 0.5523  # handle length of a cubic quarter circle


def _point(x, y):
    return f"{number(x)},{number(y)}"


def points(shape):
    """Every point written in a shape, control points included."""
    return [(float(x), float(y)) for x, y in _POINT.findall(shape)]


def warp(shape, move):
    """The shape with each point sent through move(x, y)."""
    return _POINT.sub(lambda m: _point(*move(float(m[1]), float(m[2]))), shape)


def shifted(shape, dx, dy):
    return warp(shape, lambda x, y: (x + dx, y + dy))


def scaled(shape, sx, sy=None, about=(0, 0)):
    sy = sx if sy is None else sy
    cx, cy = about
    return warp(shape, lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * sy))


def turned(shape, degrees, about=(0, 0)):
    """The shape turned clockwise."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    cx, cy = about
    return warp(shape, lambda x, y: (cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos))


def polyline(corners):
    return "M" + " L".join(_point(x, y) for x, y in corners)


def polygon(corners):
    return polyline(corners) + "Z"


def ellipse(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    k = _KAPPA
    unit = f"M1,0 C1,{k} {k},1 0,1 C-{k},1 -1,{k} -1,0 C-1,-{k} -{k},-1 0,-1 C{k},-1 1,-{k} 1,0Z"
    return warp(unit, lambda u, v: (x + u * rx, y + v * ry))


def rect(x, y, width, height, radius=0):
    right, bottom = x + width, y + height
    if not radius:
        return polygon([(x, y), (right, y), (right, bottom), (x, bottom)])
    r, k, p = radius, radius * (1 - _KAPPA), _point
    return (
        f"M{p(x + r, y)} L{p(right - r, y)} C{p(right - k, y)} {p(right, y + k)} {p(right, y + r)} "
        f"L{p(right, bottom - r)} C{p(right, bottom - k)} {p(right - k, bottom)} {p(right - r, bottom)} "
        f"L{p(x + r, bottom)} C{p(x + k, bottom)} {p(x, bottom - k)} {p(x, bottom - r)} "
        f"L{p(x, y + r)} C{p(x, y + k)} {p(x + k, y)} {p(x + r, y)}Z"
    )


def polar(x, y, radius, degrees, radius_y=None):
    """The point at an angle clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - (radius if radius_y is None else radius_y) * math.cos(angle)


def arc(x, y, radius, start, end, radius_y=None, steps=40):
    """Points along an arc, for polyline() or polygon()."""
    return [polar(x, y, radius, start + (end - start) * i / steps, radius_y) for i in range(steps + 1)]


def star(x, y, outer, inner, tips=4, turn=0):
    return polygon(polar(x, y, inner if i % 2 else outer, turn + i * 180 / tips) for i in range(2 * tips))


def sparkle(x, y, radius):
    """A four-pointed glint with hollow sides."""
    unit = "M0,-1 Q.12,-.12 1,0 Q.12,.12 0,1 Q-.12,.12 -1,0 Q-.12,-.12 0,-1Z"
    return warp(unit, lambda u, v: (x + u * radius, y + v * radius))


def bezier(controls, t):
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(controls, controls[1:])]
    return controls[0]


def flatten(shape, steps=6):
    """Points that lie on the shape's outline."""
    outline = []
    for command, arguments in re.findall(r"([MLCQ])([^MLCQZ]*)", shape):
        if command in "ML":
            outline += points(arguments)
        else:
            controls = [outline[-1]] + points(arguments)
            outline += [bezier(controls, i / steps) for i in range(1, steps + 1)]
    return outline


def bounds(shape):
    """(left, top, right, bottom)"""
    xs, ys = zip(*flatten(shape))
    return min(xs), min(ys), max(xs), max(ys)


def taper(curve, half_widths, offset=0, steps=26):
    """A brush stroke along one Bezier curve; offset slides it sideways, in half widths."""
    controls = points(curve)
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        x, y = bezier(controls, t)
        (ax, ay), (bx, by) = bezier(controls, t - 0.01), bezier(controls, t + 0.01)
        reach = bezier([(w, 0) for w in half_widths], t)[0] / math.hypot(bx - ax, by - ay)
        nx, ny = (ay - by) * reach, (bx - ax) * reach
        left.append((x + nx * (1 + offset), y + ny * (1 + offset)))
        right.append((x - nx * (1 - offset), y - ny * (1 - offset)))
    return polygon(left + right[::-1])


# Gradients. Stops are colours (spread evenly), or (offset, colour) or (offset, colour, opacity).


class Gradient(NamedTuple):
    """Usable wherever a colour is. Named after its content, so equal gradients are written once."""

    id: str
    markup: str


def _stop(offset, colour, opacity=1):
    faded = f' stop-opacity="{number(opacity)}"' if opacity != 1 else ""
    return f'<stop offset="{number(offset, 3)}" stop-color="{colour}"{faded}/>'


def _gradient(tag, geometry, stops):
    if isinstance(stops[0], str):
        stops = [(i / (len(stops) - 1), colour) for i, colour in enumerate(stops)]
    attributes = " ".join(f'{name}="{number(value, 1)}"' for name, value in geometry.items())
    body = f'gradientUnits="userSpaceOnUse" {attributes}>' + "".join(_stop(*stop) for stop in stops)
    name = f"g{zlib.crc32(body.encode()):08x}"
    return Gradient(name, f'<{tag} id="{name}" {body}</{tag}>\n')


def linear(x1, y1, x2, y2, *stops):
    return _gradient("linearGradient", dict(x1=x1, y1=y1, x2=x2, y2=y2), stops)


def radial(x, y, radius, *stops):
    return _gradient("radialGradient", dict(cx=x, cy=y, r=radius), stops)


# Markup


def _paint(paint):
    return f"url(#{paint.id})" if isinstance(paint, Gradient) else paint


def path(shape, fill="none", stroke=None, width=2, opacity=1):
    gradients = "".join(paint.markup for paint in (fill, stroke) if isinstance(paint, Gradient))
    style = f'fill="{_paint(fill)}"'
    if stroke:
        style += f' stroke="{_paint(stroke)}" stroke-width="{number(width)}"'
    if opacity != 1:
        style += f' opacity="{number(opacity)}"'
    return f'{gradients}<path d="{shape}" {style}/>\n'


def line(shape, colour=INK, width=2, opacity=1):
    return path(shape, "none", colour, width, opacity)


def glow(x, y, radius, colour, opacity=1):
    """A soft round light."""
    falloff = [(0, 1), (0.3, 0.6), (0.6, 0.2), (0.85, 0.04), (1, 0)]
    return path(ellipse(x, y, radius), radial(x, y, radius, *[(t, colour, opacity * a) for t, a in falloff]))


def group(markup, x=0, y=0, scale=1, turn=0):
    """Markup turned clockwise, then scaled (by a number or an (x, y) pair), then moved."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({_point(x, y)}) scale({number(sx, 3)},{number(sy, 3)}) rotate({number(turn)})"
    return f'<g transform="{transform}">\n{markup}</g>\n'


# Documents

_GRADIENT = re.compile(r"<(?:linear|radial)Gradient .*?Gradient>\n")


def document(width, height, markup, origin=(0, 0), **data):
    """A whole SVG file with round line joins. Keywords become data- attributes: slice="8 8 8 8"."""
    gradients = "".join(dict.fromkeys(_GRADIENT.findall(markup)))
    size = f'width="{number(width)}" height="{number(height)}"'
    view = " ".join(number(value) for value in (*origin, width, height))
    extras = "".join(f' data-{name}="{value}"' for name, value in data.items())
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" {size} viewBox="{view}"{extras}>\n'
        + (f"<defs>\n{gradients}</defs>\n" if gradients else "")
        + f'<g stroke-linejoin="round" stroke-linecap="round">\n{_GRADIENT.sub("", markup)}</g>\n</svg>\n'
    )


def write_asset(relative_path, text):
    file = ASSETS / relative_path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def write_sprite(name, width, height, markup, slice=None):
    """Writes the sprite "<group>/<name>"; slice is (left, top, right, bottom) for a nine-slice."""
    data = {"slice": " ".join(number(edge) for edge in slice)} if slice else {}
    write_asset(f"sprites/{name}.svg", document(width, height, markup, **data))
