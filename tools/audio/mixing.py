"""Tone, reverb and level. Sounds here are (samples, channels) arrays.

Every process is circular: what runs off the end comes back at the start, so a loop stays seamless.
A sound that plays once is given silence at its end first.
"""

import numpy as np

from synth import RATE, clock, noise, samples

# Decay time of each band of a room against its nominal one: air swallows the highs first.
ROOM_BANDS = ((180, 900, 1.0), (900, 3000, 0.8), (3000, 8000, 0.45))


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def frequencies(sound):
    return np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)


def filtered(sound, response):
    return np.fft.irfft(np.fft.rfft(sound.T) * response, len(sound)).T


def between(sound, low, high):
    """Keeps `low` to `high` hertz, with slopes of 12 dB an octave that do not ring ahead of an attack."""
    below, above = 1j * frequencies(sound) / low, 1j * frequencies(sound) / high
    return filtered(sound, below**2 / (1 + 1.414 * below + below**2) / (1 + 1.414 * above + above**2))


def fold(sound, length):
    """Wraps whatever rings on after `length` samples into the start."""
    whole = np.pad(sound, ((0, -len(sound) % length), (0, 0)))
    return whole.reshape(-1, length, sound.shape[1]).sum(axis=0)


def reverb(sound, seconds):
    """The echo alone, about as loud as the sound itself."""
    time = clock(seconds)
    onset = np.clip((time - 0.012) / 0.02, 0, 1)
    channels = []
    for side, channel in enumerate(sound.T):
        room = onset * sum(between(noise(seconds, low + side), low, high) * gain(-60 * time / (seconds * share))
                           for low, high, share in ROOM_BANDS)
        channels.append(filtered(channel, np.fft.rfft(room, len(sound)) * 0.4 / np.linalg.norm(room)))
    return np.stack(channels, axis=1)


def moving_mean(values, width):
    sums = np.cumsum(np.pad(values, (width // 2 + 1, width - width // 2 - 1), mode="wrap"))
    return (sums[width:] - sums[:-width]) / width


def loudness(sound, seconds):
    """Decibels of the loudest stretch of that length, weighted as the ear is: less bass, more presence."""
    hertz = frequencies(sound)
    heard = filtered(sound, hertz / np.hypot(hertz, 100) * (1 + 0.5 * hertz**2 / (hertz**2 + 1700**2)))
    return decibels(np.sqrt(moving_mean((heard**2).mean(axis=1), samples(seconds)).max()))


def at_loudness(sound, level, seconds):
    return sound * gain(level - loudness(sound, seconds))


def limit(sound, ceiling):
    """Eases the gain down around each peak so that none passes `ceiling` decibels."""
    cut = np.maximum(0, 1 - gain(ceiling) / np.maximum(np.abs(sound).max(axis=1), 1e-9))
    for reach in 2 ** np.arange(8):
        cut = np.maximum.reduce((cut, np.roll(cut, reach), np.roll(cut, -reach)))
    return sound * (1 - moving_mean(cut, 510))[:, None]


def trim(sound):
    """Ends a one-shot where it has become inaudible."""
    # A sharp attack leaks a few samples backwards, round to the very end.
    peaks = np.abs(sound[:-samples(0.01)]).max(axis=1)
    end = np.flatnonzero(peaks > peaks.max() * gain(-52))[-1]
    return sound[:end] * np.interp(np.arange(end), (0, 12, end * 0.9, end), (0, 1, 1, 0))[:, None]
