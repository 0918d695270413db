"""Menu sounds, tuned to the D major of the main theme."""

from notation import hertz
from synth import burst, chime, fm, layers, struck, thump, whoosh

COIN = (1, 1.012, 1.73, 2.41, 3.37)
GLASS = (1, 2.003, 3.01, 4.2)


def button():
    """A soft wooden tap that lifts by a fourth."""
    return layers(
        (0, 0.25, burst(3200, 1.5, 0.002, seed=40)),
        (0, 0.3, thump(520, 290, 0.008)),
        (0, 0.8, chime(hertz("A5"), 0.016, (1, 3.9))),
        (0.03, 0.8, chime(hertz("D6"), 0.028, (1, 2, 3.9))))


def upgrade_gold():
    """Coins poured on an anvil, then a confirming chord."""
    coins = ((0.0, 3140), (0.045, 3820), (0.075, 2760), (0.125, 4210), (0.16, 3450), (0.23, 3960))
    return layers(
        (0, 0.4, thump(330, 147, 0.03)),
        (0, 0.35, burst(5200, 1, 0.012, seed=41)),
        *((start, 0.4, chime(pitch, 0.04, COIN)) for start, pitch in coins),
        *((0.1 + 0.05 * step, 0.35, struck(fm(hertz(note), 0.65, 1, 1.2), 0.14, attack=0.003))
          for step, note in enumerate(("D5", "F#5", "A5"))))


def upgrade_gem():
    """A run of crystal over a breath of light."""
    run = ("A5", "D6", "E6", "F#6", "A6", "D7", "E7", "A7")
    return layers(
        (0, 0.14, whoosh((2500, 9500), 4, 0.8, 0.4, seed=42)),
        (0, 0.3, struck(fm(hertz("D5"), 1.1, 2, 0.6), 0.3, attack=0.01)),
        *((0.048 * step, 0.5 - 0.03 * step, chime(hertz(note), 0.11 + 0.014 * step, GLASS))
          for step, note in enumerate(run)))
