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


DAWN = Palette(
    rock="#cf9a86",
    rock_shade="#6a5096",
    turf="#b5e86a",
    turf_shade="#2f9a6a",
    stone="#fff3e0",
    stone_shade="#b9a6d6",
    roof="#48d0dc",
    roof_shade="#2a78b8",
    leaf="#5cc46a",
    bloom="#ff9cc0",
    wood="#6a4668",
    trim="#e8a840",
    deep="#54448e",
    lamp="#ffe9a0",
    water="#b8f4ff",
    air="#a4a4ec",
)

VERDANT = Palette(
    rock="#a88458",
    rock_shade="#4c4c54",
    turf="#b8ec5c",
    turf_shade="#2c8c54",
    stone="#ece4bc",
    stone_shade="#94a890",
    roof="#f0a848",
    roof_shade="#b86438",
    leaf="#48b850",
    bloom="#ff7868",
    wood="#8c603c",
    trim="#f0c050",
    deep="#1c4450",
    lamp="#fff498",
    water="#b0fff0",
    air="#7cc8ac",
)

AMBER = Palette(
    rock="#e8945c",
    rock_shade="#8c4058",
    turf="#ffdc8c",
    turf_shade="#d8904c",
    stone="#ffe8b4",
    stone_shade="#c8846c",
    roof="#34b8ac",
    roof_shade="#24788c",
    leaf="#68a850",
    bloom="#e85048",
    wood="#7c4444",
    trim="#ffc030",
    deep="#60284c",
    lamp="#fff4b8",
    water="#ffe0a0",
    air="#e88c70",
)

FROST = Palette(
    rock="#8cdcf8",
    rock_shade="#3c68c0",
    turf="#ffffff",
    turf_shade="#b4d0f4",
    stone="#f0faff",
    stone_shade="#94b0e4",
    roof="#68d0f8",
    roof_shade="#3870d0",
    leaf="#2c8ca0",
    bloom="#70dcff",
    wood="#4c4878",
    trim="#c8e8ff",
    deep="#28387c",
    lamp="#ffe8a8",
    water="#b8f8ff",
    air="#80b0e4",
)

EMBER = Palette(
    rock="#6c4860",
    rock_shade="#341c3c",
    turf="#8c6470",
    turf_shade="#48283c",
    stone="#a8848c",
    stone_shade="#583c58",
    roof="#c86c44",
    roof_shade="#7c3438",
    leaf="#784848",
    bloom="#ff6c30",
    wood="#3c2030",
    trim="#f0a038",
    deep="#240c24",
    lamp="#ffe878",
    water="#ff7c20",
    air="#a83c40",
)

ASTRAL = Palette(
    rock="#9478ec",
    rock_shade="#342484",
    turf="#ece4ff",
    turf_shade="#8470cc",
    stone="#fff8f0",
    stone_shade="#a898dc",
    roof="#8c68f0",
    roof_shade="#4c30b0",
    leaf="#68d8e8",
    bloom="#f888f0",
    wood="#584090",
    trim="#ffcc50",
    deep="#241860",
    lamp="#fff4c0",
    water="#78ecff",
    air="#6040b4",
)

STORM = Palette(
    rock="#7884a4",
    rock_shade="#303458",
    turf="#84a8a4",
    turf_shade="#3c5868",
    stone="#b4c0d8",
    stone_shade="#5c6490",
    roof="#6c60c0",
    roof_shade="#3c3480",
    leaf="#3c8080",
    bloom="#e84860",
    wood="#383050",
    trim="#e0b050",
    deep="#1c1c40",
    lamp="#ffdc78",
    water="#88ecff",
    air="#547898",
)

VOID = Palette(
    rock="#44609c",
    rock_shade="#141c4c",
    turf="#5c88b0",
    turf_shade="#243464",
    stone="#8ca4cc",
    stone_shade="#404c88",
    roof="#9c70f0",
    roof_shade="#4030a0",
    leaf="#38c0a8",
    bloom="#b080ff",
    wood="#283058",
    trim="#60f0d0",
    deep="#0c1034",
    lamp="#d0fff0",
    water="#48f0c8",
    air="#206080",
)
