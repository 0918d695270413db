"""What stands behind a match's result. It must appear at once, so it is a tiny sky and one strip of flat cloud."""

import random

from svg import glow, group, linear, path, rect

from .horizons import cloud_row
from .output import write_scenery

SKY_WIDTH, SKY_HEIGHT = 240, 135
STRIP_WIDTH, STRIP_HEIGHT = 2520, 330

# The sky from top to bottom, the light behind the title, and two rows of cloud as (rim, body).
MOODS = {
    "win": (("#141a70", "#2c48c0", "#7a78e8", "#f0a8d0"), "#6cb8ff", [("#ffe0e4", "#b89ce8"), ("#d0bcf8", "#7068d0")]),
    "lose": (("#120a34", "#2c1458", "#5c2070", "#b04068"), "#7040c0", [("#c86890", "#58286c"), ("#804898", "#2c1850")]),
}


def draw():
    for mood, (colours, light, rows) in MOODS.items():
        sky = path(rect(0, 0, SKY_WIDTH, SKY_HEIGHT), linear(0, 0, 0, SKY_HEIGHT * 0.9, *colours))
        write_scenery(f"results/{mood}_sky", SKY_WIDTH, SKY_HEIGHT, sky + glow(SKY_WIDTH / 2, 28, 100, light, 0.7))
        clouds = "".join(
            group(cloud_row((rim, body, body), random.Random(row), 0, STRIP_WIDTH, foot), 0, STRIP_HEIGHT + 4 - foot)
            for row, ((rim, body), foot) in enumerate(zip(rows, (150, 20)))
        )
        write_scenery(f"results/{mood}_clouds", STRIP_WIDTH, STRIP_HEIGHT, clouds)
