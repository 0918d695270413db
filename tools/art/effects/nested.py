"""Shapes with a rim, a body and a white core, about the origin and pointing right.

Each function gives the outlines at a depth, from 0 at the rim to 1 at the core.
"""

import math

import svg

DEPTHS = (0, 0.3, 0.66, 1)


def _between(outer, inner, depth):
    return outer + (inner - outer) * depth


def _around(shape, count):
    return [svg.turned(shape, i * 360 / count) for i in range(count)]


def _shrunk(shape, depth, core, about=(0, 0)):
    """The shape drawn in toward a point; core is its scale along each axis at the deepest."""
    return svg.scaled(shape, _between(1, core[0], depth), _between(1, core[1], depth), about)


def band(radius, half_width):
    """A ring, as one outline that goes round and comes back."""
    outer, inner = (svg.arc(0, 0, radius + side * half_width, 0, 360, steps=64) for side in (1, -1))
    return svg.polygon(outer + inner[::-1])


def orb(depth):
    return [svg.ellipse(0, 0, _between(98, 60, depth))]


def hoop(depth):
    return [band(86, _between(12, 2.5, depth))]


def corona(depth):
    outline = "M-36,-44 C-38,-76 -2,-74 20,-96 C26,-76 8,-70 18,-52 L0,-30Z"
    tongue = _shrunk(outline, depth, (0.3, 0.3), (-9, -48))
    return _around(tongue, 8) + [svg.ellipse(0, 0, _between(64, 44, depth))]


def burst(depth):
    reaches = (92, 62, 80, 58, 98, 66, 84, 56, 97, 60, 78, 64)
    corners = []
    for i, reach in enumerate(reaches):
        angle = i * 30 + (7, -4, 2)[i % 3]
        corners.append(svg.polar(0, 0, reach * _between(1, 0.58, depth), angle))
        corners.append(svg.polar(0, 0, _between(40, 24, depth), angle + 15))
    return [svg.polygon(corners)]


def flash(depth):
    waist = _between(17, 5, depth)
    point = f"M0,0 L0,-{_between(98, 68, depth)} Q{waist},-{waist} {_between(98, 68, depth)},0Z"
    return _around(point, 4)


def swirl(depth):
    width = _between(1, 0.22, depth)
    arm = svg.taper("M0,0 C50,-22 92,34 22,94", [w * width for w in (12, 30, 16, 0)])
    return _around(arm, 4)


def comet(depth):
    outline = (
        "M196,0 C196,-50 158,-80 108,-80 C60,-80 10,-78 -62,-88 Q-22,-66 -4,-54 Q-70,-56 -142,-48 "
        "Q-90,-34 -60,-20 Q-130,-12 -198,4 Q-120,14 -74,28 Q-96,42 -118,58 Q-50,52 6,56 Q-8,70 -30,84 "
        "C30,76 60,80 108,80 C158,80 196,50 196,0Z"
    )
    return [_shrunk(outline, depth, (0.56, 0.54), (160, 0))]


def dart(depth):
    outline = "M148,0 Q112,-36 60,-46 L74,-24 Q-30,-18 -148,0 Q-30,18 74,24 L60,46 Q112,36 148,0Z"
    return [_shrunk(outline, depth, (0.66, 0.36), (96, 0))]


def flame(depth):
    outline = "M-98,0 C-98,-34 -64,-54 -26,-44 C10,-36 30,-2 98,-18 C70,18 44,14 26,26 L44,36 C-20,60 -98,56 -98,0Z"
    return [_shrunk(outline, depth, (0.46, 0.46), (-72, 4))]


def blaze(depth):
    """A fire big enough to stand in, rising toward +x."""
    outline = (
        "M-128,0 C-128,-44 -96,-76 -34,-97 Q-48,-80 -46,-70 Q-10,-76 34,-92 Q14,-72 12,-60 Q48,-62 88,-66 "
        "Q66,-48 60,-34 Q96,-26 128,-6 Q98,2 82,16 Q94,32 108,42 Q72,48 44,48 Q50,66 62,82 Q20,74 -14,70 "
        "Q-12,84 -4,97 C-84,84 -128,54 -128,0Z"
    )
    return [_shrunk(outline, depth, (0.62, 0.6), (-76, 0))]


def crescent(depth):
    tip_x, tip_y = _between(-72, -36, depth), _between(148, 122, depth)
    front, back = _between(120, 93, depth), _between(18, 60, depth)
    return [
        f"M{tip_x},-{tip_y} C{front},{-tip_y * 0.7} {front},{tip_y * 0.7} {tip_x},{tip_y} "
        f"C{back},{tip_y * 0.55} {back},{-tip_y * 0.55} {tip_x},-{tip_y}Z"
    ]


def coil(depth):
    """Half a turn of a ribbon wound round a beam."""
    width = _between(1, 0.25, depth)
    return [svg.taper("M-73,-92 C10,-108 -10,108 73,92", [w * width for w in (1, 30, 30, 1)])]


def drill(depth):
    cone = "M198,0 Q20,-34 -150,-96 Q-128,-56 -196,-50 Q-150,-24 -180,0 Q-150,24 -196,50 Q-128,56 -150,96 Q20,34 198,0Z"
    return [_shrunk(cone, depth, (0.74, 0.36), (50, 0))]


def crystal(depth):
    """Faceted instead of nested: the two inner depths are its lit faces."""
    if depth == DEPTHS[2]:
        return ["M84,0 L10,-34 L-52,-24 L-86,0Z"]
    if depth == DEPTHS[3]:
        return ["M84,0 L10,-34 L-4,0Z", "M-4,0 L-52,23 L-86,0Z"]
    return [_shrunk("M98,0 L10,-46 L-58,-33 L-98,0 L-58,33 L10,46Z", depth, (0.55, 0.2))]


def star(depth):
    return [svg.star(0, 0, _between(98, 52, depth), _between(50, 24, depth), tips=5)]


def chakram(depth):
    blade = _shrunk("M-30,-50 C-22,-84 14,-96 52,-83 C26,-76 22,-62 28,-50Z", depth, (0.45, 0.4), (-2, -66))
    return _around(blade, 5) + [band(52, _between(15, 3, depth))]


def zigzag(depth):
    """Both ends lie on the middle line, so that copies join into one long bolt."""
    trunk = [(-198, 0), (-150, -34), (-122, 30), (-58, -46), (-34, 14), (24, -12), (52, 48), (122, -36), (146, 20), (198, 0)]
    forks = [(-58, -46), (-18, -72), (-2, -52), (56, -82)], [(52, 48), (96, 70), (108, 50), (164, 76)]
    width = _between(22, 6, depth)
    shapes = [_stroke(trunk, [width] * len(trunk))]
    return shapes + [_stroke(fork, [width * share for share in (0.7, 0.55, 0.45, 0)]) for fork in forks]


def jolt(depth):
    """A short bolt, pointed at both ends."""
    spine = [(-98, 0), (-42, -24), (-20, 18), (30, -16), (48, 16), (98, -4)]
    reach, width = _between(1, 0.84, depth), _between(21, 5, depth)
    return [_stroke([(x * reach if abs(x) > 90 else x, y) for x, y in spine], [0, *[width] * 4, 0])]


def _stroke(spine, half_heights):
    above = [(x, y - half) for (x, y), half in zip(spine, half_heights)]
    below = [(x, y + half) for (x, y), half in zip(spine, half_heights)]
    return svg.polygon(above + below[::-1])


def shaft(depth):
    """The length of a beam, which widens from the hands over its first part."""
    xs = [-198 + 396 * (i / 40) ** 3 for i in range(41)]
    widths = [_between(38, 17, depth) * (1 - 0.72 * math.exp(-(x + 198) / 26)) for x in xs]
    return [_stroke([(x, 0) for x in xs], widths)]


SHAPES = {
    **dict.fromkeys((orb, hoop, corona, burst, flash, swirl, star, chakram), (200, 200)),
    **dict.fromkeys((comet, zigzag), (400, 180)),
    blaze: (260, 200),
    drill: (400, 200),
    dart: (300, 100),
    flame: (200, 110),
    crescent: (150, 300),
    coil: (150, 200),
    crystal: (200, 100),
    jolt: (200, 100),
    shaft: (400, 80),
}
