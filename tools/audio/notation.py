"""Reads the text of a score into notes. Times are in beats, four to the bar; README.md explains the signs."""

import re
from typing import NamedTuple

BAR = 4
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
THIRDS = {"": 4, "m": 3, "sus": 5}
STROKES = {"X": 1.0, "x": 0.8, "o": 0.55}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    force: float


class Chord(NamedTuple):
    start: float
    end: float
    tones: tuple  # pitch classes: root, third, fifth
    bass: int


def pitch_class(name):
    return (LETTERS[name[0]] + name.count("#") - name.count("b")) % 12


def key_of(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(name):
    return 440 * 2 ** ((key_of(name) - 69) / 12)


def first_from(floor, pitch):
    return floor + (pitch - floor) % 12


def read_chords(text):
    chords = []
    for bar, names in enumerate(map(str.split, text.split("|"))):
        length = BAR / len(names)
        for place, name in enumerate(names):
            letter, quality, bass = re.fullmatch(r"([A-G][#b]?)(m|sus|)(?:/(.+))?", name).groups()
            tones = tuple((pitch_class(letter) + step) % 12 for step in (0, THIRDS[quality], 7))
            start = bar * BAR + place * length
            chords.append(Chord(start, start + length, tones, pitch_class(bass or letter)))
    return chords


def chord_at(chords, beat):
    return next(chord for chord in chords if beat < chord.end - 1e-6)


def bar_count(chords):
    return round(chords[-1].end / BAR)


def accent(beat):
    return 1.0 if beat % 2 == 0 else 0.92 if beat % 1 == 0 else 0.85


def steps(pattern, chords):
    """Yields (start, length, sign) for a pattern whose bars repeat through the section."""
    bars = pattern.replace(" ", "").split("|")
    for bar in range(bar_count(chords)):
        signs = bars[bar % len(bars)]
        step = BAR / len(signs)
        for match in re.finditer(r"[^.-]-*", signs):
            yield bar * BAR + match.start() * step, len(match[0]) * step, match[0][0]


# Each function below gives a line: a function from a section's chords to the notes played over them.


def melody(text, octave=0):
    def line(chords):
        beat = 0
        for bar, words in enumerate(text.split("|"), 1):
            for word in words.split():
                name, _, eighths = word.partition(":")
                length = float(eighths or 1) / 2
                if name != "r":
                    yield Note(beat, length * 0.96, key_of(name) + 12 * octave, max(accent(beat), 0.92))
                beat += length
            if beat != bar * BAR:
                raise ValueError(f"this bar is not eight eighths long: {words}")
        if beat != chords[-1].end:
            raise ValueError(f"this melody is not as long as its chords: {text}")
    return line


def held(floor):
    """Each chord sustained in the octave above `floor`, which keeps the voices moving by small steps."""
    return lambda chords: (Note(chord.start, chord.end - chord.start - 0.02, first_from(key_of(floor), tone), 0.9)
                           for chord in chords for tone in chord.tones)


def figure(pattern, choose_keys):
    return lambda chords: (Note(start, length * 0.88, key, accent(start))
                           for start, length, sign in steps(pattern, chords)
                           for key in choose_keys(chord_at(chords, start), sign))


def arpeggio(floor, pattern):
    def choose_keys(chord, sign):
        keys = sorted(first_from(key_of(floor), tone) for tone in chord.tones)
        return keys if sign == "x" else [keys[int(sign) % 3] + 12 * (int(sign) // 3)]
    return figure(pattern, choose_keys)


def bass(floor, pattern):
    def choose_keys(chord, sign):
        low = first_from(key_of(floor), chord.bass)
        fifth = first_from(low, chord.tones[2])
        return {"1": [low], "5": [fifth], "8": [low + 12], "x": [low, fifth, low + 12]}[sign]
    return figure(pattern, choose_keys)


def drums(*bars):
    """`bars` are {drum key: pattern}, one for each bar, repeating."""
    return lambda chords: (Note(start, 0.2, key, STROKES[sign])
                           for key in sorted(set().union(*bars))
                           for start, _, sign in steps("|".join(bar.get(key, ".") for bar in bars), chords))
