"""The crested lizard."""

import math

from svg import INK, WHITE, bezier, ellipse, points, polygon, taper, turned

from ..kit import deep, part, shade
from .common_trails import RUMP

JAW_HINGE = (0, -16)


@part("head/lizard", variants=["hurt"])
def head(pen):
    hurt = pen.variant == "hurt"
    pen.band("M4,-48 L-6,-70 L-14,-52 L-32,-64 L-28,-42 L-48,-44 L-30,-26 L-44,-16 L-18,-8Z", "cloth")
    pen.line("M-6,-64 L-6,-48 M-29,-59 L-18,-42 M-42,-41 L-24,-33", shade("cloth"))
    if hurt:
        pen.solid("M-2,-20 L36,-18 Q22,-8 31,8 L-2,-6Z", "#a01c44").fill("M4,-13 Q18,-10 26,4 L4,-6Z", "#ff6f8e")
    gape = 34 if hurt else 5
    pen.solid(turned("M22,-14 L25,-21 L28,-14 M32,-14 L36,-22 L39,-14", gape, JAW_HINGE), WHITE, 1.3)
    pen.cel(turned("M-14,-20 L42,-15 C42,-7 34,-3 22,-1 C6,3 -12,2 -14,-20Z", gape, JAW_HINGE), "belly")
    pen.solid("M12,-16 L16,-6 L20,-14Z M23,-14 L27,-6 L30,-14Z M35,-15 L39,-5 L42,-15Z", WHITE, 1.3)
    skull = "M-22,-12 C-29,-34 -16,-51 2,-51 C14,-51 19,-44 25,-38 C34,-36 46,-37 50,-27 C52,-20 48,-15 43,-14 C30,-11 14,-12 2,-18 C-2,-8 -14,-2 -22,-12Z"
    pen.cel(ellipse(17, -43, 8, 7), "skin").band(skull, "skin", 0.3).shine("M26,-34 Q36,-34 45,-30", 1.5, 0.6)
    pen.fill(ellipse(43, -26, 2.2, 1.5), INK).line("M-3,-21 Q1,-21 3,-17")
    pen.fill(ellipse(-13, -36, 3.4) + ellipse(-16, -26, 2.4) + ellipse(-7, -44, 2.2), shade("skin"))
    if hurt:
        pen.shut_eye(8, -33, 8, 6.5).line("M4,-45 L17,-39", deep("skin"))
    else:
        pen.eye(9, -32, 8.5, 6.5, white="#ffe03a", slit=True)


@part("tail/lizard", motion="tail", root=RUMP)
def tail(pen):
    spine = "M-4,12 C-50,56 -96,40 -84,-22"
    for t in (0.3, 0.45, 0.6, 0.74, 0.86):
        (x, y), (ahead_x, ahead_y) = bezier(points(spine), t), bezier(points(spine), t + 0.02)
        step = math.hypot(ahead_x - x, ahead_y - y)
        u, v, height = (ahead_x - x) / step, (ahead_y - y) / step, 25 - 15 * t
        tip = (x + v * height + u * 5, y - u * height + v * 5)
        pen.solid(polygon([(x - u * 9, y - v * 9), tip, (x + u * 9, y + v * 9)]), "cloth")
    pen.band(taper(spine, [14, 13, 9, 0.5]), "skin").fill(taper(spine, [0, 4, 3, 0], 1.2), "belly", 0.9)
