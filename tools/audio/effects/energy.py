"""Auras, charges and shots. The pitched ones rest on E and B, to agree with the battle music."""

import numpy as np

from mixing import between
from synth import (band, burst, chime, clock, drive, flutter, fm, layers, noise, saw, sine, sparks, struck, swell,
                   thump, unit, whoosh)


def choir_of_saws(pitches, seconds):
    return unit(sum(saw(np.multiply(pitches, detune), seconds) for detune in (0.993, 1, 1.008, 1.498, 2.003)))


def charge():
    """Climbs and trembles ever faster. The release cuts it off, so it speaks from the first moment."""
    seconds = 1.9
    core = band(choir_of_saws((82, 147, 208, 247), seconds), (350, 1300, 2800), 1.6)
    whine = fm((330, 587, 831, 988), seconds, 2, 0.9)
    inrush = band(noise(seconds, 20), (700, 2600, 5200), 3)
    static = band(sparks(seconds, 130, seed=21), 4800, 2)
    rising = flutter(core + 0.22 * whine + 0.4 * inrush, (9, 30), 0.55) + 0.3 * static
    return layers(
        (0, 1.0, rising * np.interp(clock(seconds), (0, 0.03, 1.4, seconds), (0, 0.55, 1, 0))),
        (0, 0.3, chime(659, 0.12, (1, 1.5, 2, 3))))


def throw():
    """A great orb let go: a shove, then a roar that recedes."""
    return drive(layers(
        (0, 0.5, thump(240, 62, 0.07)),
        (0, 1.0, flutter(whoosh((900, 2400, 900, 420, 240), 1.5, 0.75, 0.09, seed=23), (38, 16), 0.4)),
        (0, 0.7, struck(choir_of_saws((494, 165, 98, 70), 0.7), 0.18, attack=0.012))), 1.8)


def shoot():
    """A quick bolt."""
    return layers(
        (0, 0.8, struck(fm((2300, 760, 400, 260, 200), 0.26, 0.5, 1.7), 0.07)),
        (0, 0.4, burst((6000, 1400), 2, 0.028, seed=24)),
        (0, 0.4, thump(380, 140, 0.02)))


def blink():
    """A dash: air torn upwards, and a glint where the fighter was."""
    return layers(
        (0, 1.0, whoosh((900, 3600, 7000), 3, 0.26, 0.22, seed=25)),
        (0, 0.3, swell(flutter(fm((420, 1900, 3300), 0.17, 1.5, 0.7), 70, 0.6), 0.3)),
        (0, 0.35, whoosh((200, 520), 1.2, 0.14, 0.2, seed=26)),
        (0.08, 0.14, chime(2637, 0.05, (1, 1.5, 2.01))))


def power_start():
    """An aura catching fire: a gasp, a flare, and a bright open fifth."""
    return drive(layers(
        (0, 0.6, whoosh((300, 3200), 2, 0.17, 0.85, seed=27)),
        (0.12, 0.5, thump(190, 55, 0.13)),
        (0.11, 0.9, flutter(whoosh((400, 1700, 1100, 600), 0.9, 1.2, 0.06, seed=28), 15, 0.3)),
        (0.12, 0.7, struck(band(choir_of_saws(164.8, 1.3), (500, 2600, 1400), 1.2), 0.5, attack=0.02)),
        *((0.14 + 0.06 * step, 0.14, chime(pitch, 0.17, (1, 2.01, 3)))
          for step, pitch in enumerate((659, 988, 1319, 1976)))), 1.6)


def power_loop():
    """A burning aura. Every pitch and flutter fits whole cycles into the length, so it has no seam."""
    seconds = 3
    hum = unit(between(sum(saw(pitch, seconds) for pitch in (82, 83, 124, 165, 247)), 70, 900))
    flame = unit(between(noise(seconds, 29), 160, 1100))
    hiss = unit(between(noise(seconds, 30), 2200, 4200))
    static = unit(between(sparks(seconds, 45, seed=31), 1800, 5500))
    shimmer = flutter(sine(659, seconds), 5, 0.9) + flutter(sine(988, seconds), 7, 0.9)
    return (0.6 * flutter(hum, 8, 0.35) + flutter(flutter(flame, 13, 0.35), 2, 0.2) + 0.2 * flutter(hiss, 8, 0.7)
            + 0.4 * static + 0.05 * shimmer)
