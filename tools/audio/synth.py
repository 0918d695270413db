"""Oscillators, envelopes and filters. A sound is a numpy array of samples; times are in seconds.

Wherever a pitch or a cut-off is asked for, a number holds steady and a tuple glides through its values.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def glide(hertz, count):
    stops = np.log(np.atleast_1d(hertz))
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(stops)), stops))


def cycles(hertz, seconds):
    return np.cumsum(glide(hertz, samples(seconds))) / RATE


def sine(hertz, seconds):
    return np.sin(2 * np.pi * cycles(hertz, seconds))


def saw(hertz, seconds):
    """Summed from harmonics, so that high notes do not alias."""
    phase = 2 * np.pi * cycles(hertz, seconds)
    return 0.6 * sum(np.sin(n * phase) / n for n in range(1, min(48, int(18000 / np.max(hertz))) + 1))


def fm(hertz, seconds, ratio, depth):
    phase = 2 * np.pi * cycles(hertz, seconds)
    return np.sin(phase + depth * np.sin(ratio * phase))


def noise(seconds, seed):
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def sparks(seconds, per_second, seed):
    """Scattered single clicks: filtered, they are crackle or rubble."""
    return noise(seconds, seed) * (np.random.RandomState(seed + 1).rand(samples(seconds)) < per_second / RATE)


def struck(sound, decay, attack=0.001):
    """Rises in `attack`, dies away with time constant `decay`, and is silent at its end."""
    time = np.arange(len(sound)) / RATE
    closing = np.minimum(1, (time[-1] - time) / (0.25 * time[-1]))
    return sound * np.minimum(1, time / attack) * np.exp(-time / decay) * closing


def swell(sound, crest):
    """Grows from silence until the fraction `crest` of its length, then falls back."""
    return sound * np.interp(np.linspace(0, 1, len(sound)), (0, crest, 1), (0, 1, 0)) ** 2


def flutter(sound, hertz, depth):
    return sound * (1 - depth * (0.5 + 0.5 * sine(hertz, len(sound) / RATE)))


def unit(sound):
    return sound / np.abs(sound).max()


def drive(sound, amount):
    return np.tanh(unit(sound) * amount)


def band(sound, centre, q):
    """A resonant band-pass (state-variable) whose centre can glide."""
    output = []
    first = second = 0.0
    for sample, gain in zip(sound.tolist(), np.tan(np.pi * glide(centre, len(sound)) / RATE).tolist()):
        passed = (first + gain * (sample - second)) / (1 + gain * (gain + 1 / q))
        first = 2 * passed - first
        second += 2 * gain * passed
        output.append(passed)
    return unit(np.array(output))


def layers(*entries):
    """Sums (start, gain, sound) entries."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in entries))
    for start, gain, sound in entries:
        total[samples(start):samples(start) + len(sound)] += gain * sound
    return total


def thump(high, low, decay):
    """A drum-like body: its pitch drops at once, and saturation lets a small speaker carry it."""
    time = clock(decay * 6)
    pitch = low + (high - low) * np.exp(-time / (decay * 0.4))
    return drive(struck(np.sin(2 * np.pi * np.cumsum(pitch) / RATE), decay), 2.2)


def burst(centre, q, decay, seed):
    return drive(struck(band(noise(decay * 6, seed), centre, q), decay, attack=0.0004), 2.5)


def whoosh(centre, q, seconds, crest, seed):
    return unit(swell(band(band(noise(seconds, seed), centre, q), centre, 0.7), crest))


def chime(hertz, decay, partials):
    """Struck metal or glass: `partials` are ratios to the pitch, the higher the weaker and shorter."""
    return unit(sum(struck(sine(hertz * ratio, decay * 6), decay / ratio**0.6) / ratio
                    for ratio in partials if hertz * ratio < 17000))
