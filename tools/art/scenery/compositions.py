"""Where each arena's islands hang.

An island is (which of the realm's isles, x, y, size), in world units with y up; a negative size mirrors it.
The fight opens with -12..12 by -7..7 in view. That view is composed for each arena, and the outskirts are shared.
"""

from typing import NamedTuple


class Composition(NamedTuple):
    far: list
    middle: list
    facing: int = 1  # -1 mirrors the outskirts

    def _with(self, own, outskirts):
        return own + [(isle, x * self.facing, y, size) for isle, x, y, size in outskirts]

    def far_isles(self):
        return self._with(self.far, _FAR_OUTSKIRTS)

    def middle_isles(self):
        return self._with(self.middle, _MIDDLE_OUTSKIRTS)

    def near_isles(self):
        return self._with([], _NEAR_OUTSKIRTS)


_FAR_OUTSKIRTS = [(3, -13.5, 6.6, 1), (3, 15, 4.6, 1), (2, -17, 0, 1)]
_MIDDLE_OUTSKIRTS = [
    (1, -17.5, -2.6, 0.75),
    (1, 18.5, -3, 0.7),
    (1, -3, 9.8, 0.6),
    (0, 14, 9.6, 0.7),
    (2, -19, 8.6, 0.6),
]
_NEAR_OUTSKIRTS = [
    (2, -20.5, 3.4, 1),
    (3, 21, 3, 1),
    (3, -11, 12, 0.9),
    (1, 5.5, 12.4, 1),
    (0, -25, 13.5, 1.15),
    (2, 25, 14, 0.9),
]

COMPOSITIONS = {
    # A temple low in the open sky.
    "chapter_1": Composition(
        far=[(3, -2.6, 3, 1), (1, -6.2, 3.4, 0.7), (2, -4.6, -3, 1.1), (1, 7.4, -1.6, 0.9), (2, 7.8, 5.6, 0.8)],
        middle=[(0, 1.6, -3.8, 1), (3, -10.8, -0.2, 0.55), (2, 10.9, 2, 0.58)],
    ),
    # The great tree looms on the left, and the rest steps down from it.
    "chapter_2": Composition(
        far=[(2, 1.2, 2.6, 0.8), (3, 4.6, 0.6, 1.2), (1, -1.6, -2.4, 1), (3, 8.4, 4.4, 0.7)],
        middle=[(0, -8.6, -0.6, -1.4), (1, 2.4, -4.2, 0.7), (2, 10.8, 0.6, 0.6)],
        facing=-1,
    ),
    # Ruins on either side of the setting sun.
    "chapter_3": Composition(
        far=[(2, -5.6, 2.6, 0.8), (3, 0.6, 3.4, 0.6), (2, 3, -2.8, 1), (1, -9.4, 4.2, 0.7)],
        middle=[(0, 8.2, 0.4, 1.25), (1, -9, -0.8, 0.85), (3, -5.4, -4.6, 0.5)],
    ),
    # A stair of floes that climbs to the castle.
    "chapter_4": Composition(
        far=[(3, -1.4, 2.8, 0.8), (2, 7.6, 3.6, 0.7), (1, 5.4, -1, 1), (3, -4.6, -3, 0.9)],
        middle=[(2, 10.6, 0.2, 0.5), (3, 2.6, -4.4, 0.55), (1, -2.6, -3, 0.62), (0, -8.8, 0.8, 1.15)],
        facing=-1,
    ),
    # The forge, close and sunk among the peaks.
    "chapter_5": Composition(
        far=[(1, -3.4, 3.2, 1), (3, -8, 3.6, 0.7), (2, 5.4, -1.4, 1.2), (3, 8.6, 4.8, 0.8)],
        middle=[(0, -2.4, -4.6, 1.45), (2, -10.6, 1, 0.62), (1, 10, 1.4, 0.8)],
    ),
    # The throne at the head of an avenue.
    "chapter_6": Composition(
        far=[(2, -4.4, -1.4, 0.9), (2, 4.4, -1.4, -0.9), (3, -3.4, 3.6, 0.6), (3, -7, 2.6, 0.8)],
        middle=[(0, 0, -3.6, 1.2), (1, -9.8, 0.6, 0.75), (1, 9.8, 0.6, -0.75)],
        facing=-1,
    ),
    # The spire stands tall at one side, with wreckage blown past it.
    "tower": Composition(
        far=[(3, -5, 1.8, 1), (2, -1.4, -0.6, 0.7), (1, 2.4, 2.2, 0.8), (3, -9.4, 3.4, 0.6)],
        middle=[(0, 8.6, -1.6, 1.45), (2, -3.4, -4.2, 0.65), (1, -10.6, -0.2, 0.6)],
    ),
    # The portal, with shards in a ring about it.
    "endless": Composition(
        far=[(2, -5.2, -2.6, 1), (3, 5.2, -2.6, 1), (3, -6.4, 1.4, 0.8), (2, 6.4, 1.4, 0.8), (1, 8.6, 4.6, 0.6)],
        middle=[(0, 0, -4.2, 1.2), (3, -10.8, 2, 0.5), (2, 11, 0.8, 0.55)],
        facing=-1,
    ),
}
