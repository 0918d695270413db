"""Every clip the game plays: its source, and its place in the mix."""

from typing import Callable, NamedTuple

import numpy as np

import band
import mixing
from effects import energy, impacts, interface
from scores import battle_theme, jingles, main_theme
from synth import samples

# Peak levels leave room for a blow or two on top of the music.
EFFECT_CEILING = -4
MUSIC_CEILING = -9


class Effect(NamedTuple):
    recipe: Callable
    level: float  # decibels over its loudest tenth of a second
    echo: float = 0
    room_seconds: float = 0.5
    loops: bool = False
    quality = 5

    def render(self):
        sound = self.recipe()[:, None]
        if not self.loops:
            sound = np.pad(sound, ((0, samples(self.room_seconds + 0.2)), (0, 0)))
        sound = mixing.between(sound + self.echo * mixing.reverb(sound, self.room_seconds), 35, 15000)
        return master(sound, self, 0.1, EFFECT_CEILING)


class Music(NamedTuple):
    score: band.Score
    level: float  # decibels over its loudest second
    loops: bool = False
    quality = 3

    def render(self):
        return master(band.perform(self.score, self.loops), self, 1, MUSIC_CEILING if self.loops else EFFECT_CEILING)


def master(sound, clip, seconds, ceiling):
    sound = mixing.limit(mixing.at_loudness(sound, clip.level, seconds), ceiling)
    return sound if clip.loops else mixing.trim(sound)


CLIPS = {
    "button": Effect(interface.button, -17, echo=0.08, room_seconds=0.3),
    "upgrade_Gold": Effect(interface.upgrade_gold, -14, echo=0.2, room_seconds=0.8),
    "upgrade_Gem": Effect(interface.upgrade_gem, -14, echo=0.4, room_seconds=1.4),
    "atkHit_1": Effect(impacts.jab, -14, echo=0.12, room_seconds=0.3),
    "atkHit_2": Effect(impacts.cross, -13, echo=0.14, room_seconds=0.4),
    "atkHit_3": Effect(impacts.smash, -10.5, echo=0.25, room_seconds=0.9),
    "hit": Effect(impacts.sting, -15, echo=0.1, room_seconds=0.3),
    "atkMiss": Effect(impacts.miss, -17),
    "KO": Effect(impacts.knock_out, -10, echo=0.35, room_seconds=2),
    "vorblastSkill_23": Effect(energy.charge, -13, echo=0.25, room_seconds=0.7),
    "throwClip": Effect(energy.throw, -12, echo=0.25, room_seconds=0.9),
    "shoot": Effect(energy.shoot, -14.5, echo=0.15),
    "blink": Effect(energy.blink, -15.5, echo=0.2),
    "powerStart": Effect(energy.power_start, -13, echo=0.3, room_seconds=1.2),
    "powerLoop": Effect(energy.power_loop, -17, loops=True),
    "win": Music(jingles.WIN, -15),
    "lose": Music(jingles.LOSE, -17),
    "main": Music(main_theme.SCORE, -20.5, loops=True),
    "battle": Music(battle_theme.SCORE, -21.5, loops=True),
}
