"""Plays a score: each player is recorded alone through FluidSynth, then seated, levelled and mixed."""

import random
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

import mixing
from notation import read_chords
from synth import RATE, samples

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 960
RING_SECONDS = 4
HALL_SECONDS = 2.2

# General MIDI percussion keys.
KICK, RIM, SNARE, LOW_TOM, HAT, MID_TOM, OPEN_HAT, HIGH_TOM = 36, 37, 38, 41, 42, 45, 46, 48
CRASH, RIDE, TAMBOURINE, SHAKER = 49, 51, 54, 70


class Player(NamedTuple):
    program: int  # General MIDI, from 0
    level: float  # decibels at its loudest, against the other players
    pan: float = 0
    hall: float = 0.3
    low_cut: float = 120
    percussion: bool = False


class Section:
    def __init__(self, chords, force, **lines):
        self.chords = read_chords(chords)
        self.force = force
        self.lines = lines


class Score(NamedTuple):
    tempo: float
    players: dict
    sections: list

    def seconds(self):
        return sum(section.chords[-1].end for section in self.sections) * 60 / self.tempo

    def notes(self, name):
        beat = 0
        for section in self.sections:
            if name in section.lines:
                for note in section.lines[name](section.chords):
                    yield note._replace(start=note.start + beat, force=note.force * section.force)
            beat += section.chords[-1].end


def variable_length(number):
    groups = [number & 127]
    while number := number >> 7:
        groups.insert(0, number & 127 | 128)
    return bytes(groups)


def midi(score, name):
    player = score.players[name]
    channel = 9 if player.percussion else 0
    touch = random.Random(name)
    events = []
    for note in score.notes(name):
        velocity = round(112 * note.force + 8 * (touch.random() - 0.5))
        events.append((round(note.start * TICKS), bytes((0x90 | channel, note.key, velocity))))
        events.append((round((note.start + note.length) * TICKS), bytes((0x80 | channel, note.key, 0))))
    events.append((round((score.seconds() + RING_SECONDS) * score.tempo / 60 * TICKS), b"\xff\x2f\x00"))

    track = b"\x00\xff\x51\x03" + round(60e6 / score.tempo).to_bytes(3, "big")
    track += bytes((0, 0xC0 | channel, player.program))
    now = 0
    for tick, message in sorted(events):
        track += variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track


def record(score, name):
    with tempfile.TemporaryDirectory() as folder:
        notes, take = Path(folder, "notes.mid"), Path(folder, "take.raw")
        notes.write_bytes(midi(score, name))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Traw", "-Ofloat", "-F", take,
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
                        SOUND_FONT, notes], check=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)


def seated(take, player):
    # Some instruments are sampled off centre: even the sides out before panning.
    centred = take / np.sqrt((take**2).mean(axis=0))
    panned = centred * np.sqrt((1 - player.pan, 1 + player.pan))
    return mixing.at_loudness(mixing.between(panned, player.low_cut, 15000), player.level, 1.5)


def perform(score, loops):
    length = samples(score.seconds() + (0 if loops else RING_SECONDS + HALL_SECONDS))
    dry = sent = 0
    for name, player in score.players.items():
        take = seated(mixing.fold(record(score, name), length), player)
        dry += take
        sent += take * player.hall
    return dry + mixing.reverb(sent, HALL_SECONDS)
