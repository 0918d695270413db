#!/usr/bin/python3
"""Renders the named clips, or all of them, to assets/audio and measures the files as they decode."""

import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

from clips import CLIPS
from mixing import decibels
from synth import RATE

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "audio"


def encode(sound, quality, path):
    # The stream's serial number is random unless given.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.shape[1]}", f"--raw-rate={RATE}",
                    f"--quality={quality}", "--serial=1", "-o", path, "-"],
                   input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def seam(sound):
    """The jump from the last sample to the first, against the largest step nearby: above 1 it may click."""
    steps = np.abs(np.diff(np.concatenate((sound[-256:], sound[:256])), axis=0)).max(axis=1)
    return steps[255] / np.delete(steps, 255).max()


def render(name):
    """Writes one clip and returns whether it is sound."""
    clip, path = CLIPS[name], OUTPUT / f"{name}.ogg"
    sound = clip.render()
    encode(sound, clip.quality, path)
    heard = decode(path, sound.shape[1])
    peak, jump = decibels(np.abs(heard).max()), seam(heard) if clip.loops else 0
    good = peak < -1 and jump <= 1 and len(heard) == len(sound)
    print(f"{name:17}{len(heard) / RATE:6.2f} s{path.stat().st_size / 1000:6.0f} kB  peak {peak:5.1f} dB"
          f"  rms {decibels(heard.std()):5.1f} dB" + f"  seam {jump:.2f}" * clip.loops + "  FAULTY" * (not good),
          flush=True)
    return good


def main(names):
    if unknown := set(names) - set(CLIPS):
        sys.exit(f"No such clip: {', '.join(sorted(unknown))}. There are: {', '.join(CLIPS)}.")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(3) as pool:
        sys.exit(0 if all(list(pool.map(render, names or CLIPS))) else 1)


if __name__ == "__main__":
    main(sys.argv[1:])
