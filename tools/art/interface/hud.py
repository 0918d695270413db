"""The fight's gauges and touch controls."""

from svg import INK, WHITE, ellipse, group, line, path, polygon, radial, rect, star, turned, write_sprite

from . import glyphs
from .buttons import disc, slab
from .figure import Figure, write_centred
from .icons import write_icon
from .palette import CRIMSON, GILT, NIGHT, SILVER, TONES, Tone, across, downward
from .symbols import skull

# Each control's symbol, colour and ring.
CONTROLS = {
    "attack": (lambda: group(glyphs.fist(), 1, 0, 0.96, 18), "gold", GILT),
    "dash": (glyphs.dash, "neutral", SILVER),
    "block": (glyphs.block, "neutral", SILVER),
    "power": (glyphs.charge, "blue", SILVER),
    "skill_2": (glyphs.comet, "teal", GILT),
    "skill_3": (glyphs.bolt, "purple", GILT),
    "skill_4": (glyphs.whirl, "green", GILT),
    "skill_5": (glyphs.nova, "red", GILT),
}

_GAUGE_MARGIN = 11


def _blade(width, height, top=0, bottom=1):
    """A horizontal slice of a gauge: square on the portrait's side, slanted at the far end."""
    slant = height * 0.45
    return polygon(
        [
            (0, height * top),
            (width - slant * top, height * top),
            (width - slant * bottom, height * bottom),
            (0, height * bottom),
        ]
    )


def _write_gauge(name, width, height, metal, fills):
    well = _blade(width, height)
    rim = downward(-4, height + 4, *metal)
    frame = line(well, INK, 19) + line(well, rim, 11) + path(well, downward(0, height, "#1c1648", "#352e7c"), INK, 3.5)
    write_centred(
        f"hud/{name}_frame",
        width + 2 * _GAUGE_MARGIN,
        height + 2 * _GAUGE_MARGIN,
        group(frame, -width / 2, -height / 2),
    )
    for suffix, tone in fills.items():
        fill = (
            path(well, downward(0, height, tone.top, tone.bottom))
            + path(_blade(width, height, 0.76), tone.lip, opacity=0.4)
            + path(_blade(width - 5, height, 0.1, 0.34), WHITE, opacity=0.4)
        )
        write_sprite(f"hud/{name}_{suffix}", width, height, fill)


def _timer_plate():
    plate = "M-90,-40 L90,-40 L111,0 L88,40 L-88,40 L-111,0Z"
    face = path(plate, downward(-40, 40, *NIGHT), downward(-40, 40, *GILT), 6)
    return line(plate, INK, 15) + face + path("M-86,-34 L86,-34 L101,-5 L-101,-5Z", WHITE, opacity=0.08)


def _joystick_base():
    edge = ellipse(0, 0, 148)
    arrows = "".join(turned("M-13,-113 L0,-129 L13,-113Z", quarter * 90) for quarter in range(4))
    return (
        path(edge, radial(0, 0, 148, (0, "#30288a", 0.35), (0.7, "#30288a", 0.5), (1, "#221c5c", 0.7)))
        + line(edge, INK, 11, 0.5)
        + line(edge, WHITE, 4.5, 0.85)
        + line(ellipse(0, 0, 93), WHITE, 2.2, 0.25)
        + path(arrows, "#e8e4ff", "#e8e4ff", 4.5)
    )


def _joystick_thumb():
    return (
        disc(63, TONES["blue"], SILVER)
        + path(ellipse(0, 0, 31), "#1c3fa8", opacity=0.35)
        + path(star(0, 0, 25, 9), "#dff6ff")
    )


def _key_cap():
    # As high as it is shown, so that only its width is sliced.
    return path(rect(2.5, 2.5, 43, 37, 10), "#b4a8cc", INK, 3.5) + path(rect(4.5, 4.5, 39, 27, 8), "#fff8e6")


def _combo_banner():
    streak = "M0,4 L372,4 L334,22 L396,22 L332,64 L354,64 L304,96 L0,96Z"
    blaze = across(0, 390, (0, "#c01860", 0.95), (0.6, "#ff4a3a", 0.92), (1, "#ff9a2a", 0.85))
    return path(streak, blaze) + path("M0,102 L264,102 L254,112 L0,112Z", "#ffe04a")


def _dead_marker():
    cross = Figure(outline=5).tube("M-27,-27 L27,27 M27,-27 L-27,27", CRIMSON, 8).done()
    return path(ellipse(0, 0, 44), INK, opacity=0.6) + cross + group(skull(), scale=0.78)


def draw():
    enemy = Tone("#ffa04a", "#f5384a", "#961a48")
    ghost = Tone(WHITE, "#fff0d4", "#ffd0a8")
    _write_gauge("health", 630, 38, GILT, {"fill": TONES["green"], "fill_enemy": enemy, "ghost": ghost})
    _write_gauge("mana", 510, 20, SILVER[1:], {"fill": Tone("#7ff0ff", "#2a86f5", "#1c3fa8")})
    for name, (symbol, tone, metal) in CONTROLS.items():
        size = 224 if name == "attack" else 128
        write_icon(f"hud/icon_{name}", symbol())
        write_centred(
            f"hud/button_{name}", size, size, disc(53, TONES[tone], metal) + group(symbol(), scale=1.3), size / 128
        )
    write_centred("hud/button_pause", 96, 96, disc(37, TONES["neutral"], SILVER) + group(glyphs.pause(), scale=0.75))
    write_centred("hud/cooldown", 128, 128, path(ellipse(0, 0, 48), INK, opacity=0.7))
    write_centred("hud/timer_plate", 240, 100, _timer_plate())
    write_centred("hud/joystick_base", 312, 312, _joystick_base())
    write_centred("hud/joystick_thumb", 148, 148, _joystick_thumb())
    write_sprite("hud/item_slot", 104, 108, slab(104, 108, TONES["neutral"], radius=23, lip=8))
    write_centred("hud/item_count", 48, 48, path(ellipse(0, 0, 20), "#fff6dc", INK, 4.5))
    write_sprite("hud/key_cap", 48, 42, _key_cap(), slice=(14, 14, 14, 20))
    write_sprite("hud/combo_banner", 400, 116, _combo_banner())
    write_centred("hud/dead", 96, 96, _dead_marker())
    # A face's outline is dark, so its disc is light.
    discs = {
        "player": ("#f0fcff", "#b8e8ff", "#78c0fc"),
        "enemy": ("#fff8e0", "#ffdcb0", "#ffa484"),
        "waiting": TONES["neutral"],
    }
    for name, colours in discs.items():
        write_centred(f"hud/portrait_{name}", 160, 160, path(ellipse(0, 0, 70), radial(0, 0, 70, *colours)))
