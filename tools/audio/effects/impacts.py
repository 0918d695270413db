"""Blows. Each is a crack for the contact, a smack for the flesh and a thump for the weight."""

from synth import band, burst, chime, drive, layers, sparks, struck, thump, whoosh

GONG = (1, 1.49, 2.02, 2.41, 2.98, 3.63, 4.27, 5.19, 6.41, 7.9, 9.7, 12.3)


def jab():
    """First of a combo: short, high and dry."""
    return drive(layers(
        (0, 0.6, burst(4200, 0.8, 0.006, seed=1)),
        (0.002, 0.9, burst((1900, 900), 1.3, 0.022, seed=2)),
        (0, 0.5, thump(420, 125, 0.028))), 1.8)


def cross():
    """Second of a combo: lower, with a doubled smack."""
    return drive(layers(
        (0, 0.6, burst(3000, 0.8, 0.008, seed=3)),
        (0.002, 0.9, burst((1100, 420), 1.6, 0.036, seed=4)),
        (0.024, 0.5, burst((2600, 1300), 1.5, 0.018, seed=5)),
        (0, 0.6, thump(330, 96, 0.045))), 2.0)


def smash():
    """The knock-back: a crunch, a ring of armour and falling grit."""
    return drive(layers(
        (0, 0.7, burst(3600, 0.6, 0.014, seed=6)),
        (0.003, 0.9, burst((1500, 300, 140), 1.0, 0.09, seed=7)),
        (0, 0.7, thump(280, 60, 0.095)),
        (0.004, 0.25, chime(540, 0.09, GONG)),
        (0.03, 0.4, struck(band(sparks(0.5, 420, seed=8), (3200, 1200), 1.5), 0.15))), 2.4)


def sting():
    """A light hit taken from a shot or a wall: a padded thud with a fizz."""
    return drive(layers(
        (0, 0.8, burst((750, 380), 2.2, 0.025, seed=10)),
        (0, 0.7, thump(260, 150, 0.025)),
        (0.004, 0.7, struck(band(sparks(0.22, 1800, seed=11), (5600, 2800), 2.5), 0.06))), 1.6)


def miss():
    """A limb through empty air."""
    return layers(
        (0, 1.0, whoosh((600, 1700, 800, 420), 2.2, 0.24, 0.3, seed=13)),
        (0, 0.2, whoosh((3000, 5200, 2400), 1.5, 0.17, 0.35, seed=14)))


def knock_out():
    """A thunderclap under a temple gong, and the ring bell's three strokes."""
    blast = drive(layers(
        (0, 0.8, burst(2800, 0.5, 0.03, seed=15)),
        (0, 0.9, burst((1300, 220, 110, 70), 0.9, 0.3, seed=16)),
        (0, 0.75, thump(220, 48, 0.26))), 2.4)
    bell = chime(988, 0.3, (1, 1.007, 2.32, 2.34, 3.9, 5.4))
    return layers(
        (0, 1.0, blast),
        (0.005, 0.6, chime(164.8, 0.55, GONG)),
        (0.06, 0.25, struck(band(sparks(1.3, 240, seed=17), (2600, 700), 1.2), 0.4)),
        *((0.3 + 0.19 * stroke, 0.45, bell) for stroke in range(3)))
