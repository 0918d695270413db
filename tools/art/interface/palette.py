"""The colours of the interface."""

from typing import NamedTuple

from svg import GOLD, linear


class Tone(NamedTuple):
    """A glossy surface: its face runs from top to bottom, above a darker lip."""

    top: str
    bottom: str
    lip: str


TONES = {
    "gold": Tone("#ffe45c", "#ff9d1c", "#c2560f"),
    "green": Tone("#a4f04e", "#34b83c", "#1a7440"),
    "blue": Tone("#5cc8ff", "#2a72ea", "#1c3fa8"),
    "red": Tone("#ff8a70", "#ea2f4c", "#961a48"),
    "purple": Tone("#c58aff", "#7a3fe6", "#4a22a0"),
    "teal": Tone("#62f0d8", "#14a6b8", "#0e6088"),
    "neutral": Tone("#6a72c4", "#3a3a8c", "#25215e"),
}

GILT = ("#fff6c0", GOLD, "#c8701a")
SILVER = ("#ffffff", "#c0ccf0", "#7480c0")
NIGHT = ("#4540a4", "#221c5c")

PALE_GOLD = "#fff6c0"
DEEP_GOLD = "#f0a020"
STEEL = "#d3deef"
LEATHER = "#8a5236"
WOOD = "#c8702e"
PAPER = "#fff0cc"
BONE = "#f6edd2"
MARBLE = "#fff3e0"
ROCK = "#6f5496"
CRIMSON = "#ff4466"
AZURE = "#3f8cf0"
VIOLET = "#9a58f0"
LEAF = "#62cc3a"


def downward(top, bottom, *stops):
    """A gradient between two heights."""
    return linear(0, top, 0, bottom, *stops)


def across(left, right, *stops):
    return linear(left, 0, right, 0, *stops)
