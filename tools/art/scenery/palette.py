"""The colours that islands and everything on them are made of."""

from typing import NamedTuple

from svg import mix


class Palette(NamedTuple):
    rock: str
    rock_shade: str
    turf: str
    turf_shade: str
    stone: str
    stone_shade: str
    roof: str
    roof_shade: str
    leaf: str
    bloom: str
    wood: str
    trim: str
    deep: str  # doorways, cracks and cast shadows
    lamp: str  # whatever shines by itself
    water: str
    air: str  # what distance fades to

    def hazed(self, amount):
        """The palette seen through air, which dims lights less than surfaces."""
        faded = Palette(*(mix(colour, self.air, amount) for colour in self))
        return faded._replace(lamp=mix(self.lamp, self.air, amount / 2), water=mix(self.water, self.air, amount / 2))


def palette(colours):
    """A palette from its colours in field order, separated by spaces."""
    return Palette(*colours.split())
