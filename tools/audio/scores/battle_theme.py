"""Stormfront Duel: the fight music, in E minor. Brass and strings over a rock rhythm section."""

from band import (CRASH, HAT, HIGH_TOM, KICK, LOW_TOM, MID_TOM, OPEN_HAT, RIDE, SNARE, Player, Score, Section)
from notation import arpeggio, bass, drums, held, melody

PLAYERS = {
    "trumpet": Player(56, -0.5, pan=0.1, hall=0.35),
    "horn": Player(60, -2.5, pan=-0.2, hall=0.35),
    "violins": Player(48, -2.5, pan=-0.25, hall=0.35, low_cut=200),
    "lead": Player(81, -7, hall=0.3, low_cut=250),
    "brass": Player(61, -6, pan=0.3, hall=0.25),
    "runs": Player(48, -8, pan=0.5, hall=0.2, low_cut=200),
    "choir": Player(52, -8, hall=0.5, low_cut=200),
    "guitar": Player(30, -7.5, pan=-0.5, hall=0.08, low_cut=100),
    "bass": Player(34, -4, hall=0, low_cut=35),
    "timpani": Player(47, -7, hall=0.25, low_cut=50),
    "drums": Player(16, -1.5, hall=0.1, low_cut=40, percussion=True),
}

CHALLENGE = "E4 r E4 G4 B4:3 A4 | B4 r G4 E4:3 F#4 G4 | E4 r E4 G4 C5:3 B4 | A4:3 F#4:3 D4:2 |"
THRUST = CHALLENGE + "E4 r E4 G4 B4:3 E5 | D5:3 B4:3 G4:2 | C5:3 A4:3 E4:2 | F#4:3 B4:4 r"
PARRY = CHALLENGE + "G4 r G4 B4 E5:3 F#5 | G5:3 D5:3 B4:2 | C5:2 E5:2 D#5:2 F#5:2 | E5:6 r:2"
CLIMB = """A4:4 C5:2 E5:2 | D5:3 B4:3 F#4:2 | G4:4 C5:2 E5:2 | F#5:3 D5:3 A4:2 |
           C5:4 E5:2 A5:2 | F#5:3 D5:3 B4:2 | E5:3 G5:3 E5:2 | F#5:4 D#5:2 B4:2"""
RALLY = "G5:3 E5:3 G5:2 | F#5:3 D5:3 A4:2 | B4:2 D5 G5:3 F#5:2 | E5:6 B4 D5 |"
RALLY_OPEN = RALLY + "E5:3 C5:3 E5:2 | F#5:3 A5:3 F#5:2 | E5:6 F#5:2 | D#5:6 r:2"
RALLY_CLOSED = RALLY + "E5:3 G5:3 E5:2 | A5:3 F#5:3 D5:2 | F#5:2 E5:2 D#5:2 F#5:2 | E5:7 r"
STANDOFF = "E4:6 B3:2 | C4:3 F4:3 A4:2 | G4:6 E4:2 | F4:3 A4:3 C5:2 | C5:6 G4:2 | A4:6 F#4:2 | E4:8 | F#4:4 B4:4"

DRIVE = {KICK: "X..x..x.", SNARE: ".X.X", HAT: "xoxoxox.", OPEN_HAT: ".......o"}
PUSH = {KICK: "X.x. ..x. x.x. ..x.", SNARE: ".... X..o .... X...", HAT: "x.oo x.o. x.oo x.o."}
HALF_TIME = {KICK: "X..x...x", SNARE: "..X.", RIDE: "xoxoxoxo"}
FULL_TILT = {KICK: "X.xxX.x.", SNARE: ".X.X", RIDE: "xxxx", OPEN_HAT: ".o.o.o.o"}
WAR = {KICK: "X.x.", LOW_TOM: "X..x ..x. X... x.oo", MID_TOM: ".... o... ..xo ...."}
BUILD = {KICK: "XxXx", SNARE: "o.o. o.o. xoxo xxXX"}
FILL = {KICK: "X.x.", SNARE: ".... X.xx .... ....", HIGH_TOM: ".... .... Xx.. ....",
        MID_TOM: ".... .... ..Xx ....", LOW_TOM: ".... .... .... XxXx"}


def phrase(groove, last=FILL, bars=8):
    return drums({**groove, CRASH: "X"}, *[groove] * (bars - 2), last)


CHUG = bass("E2", "x-.1 1.x- .11. x-1.")
PULSE = bass("E1", "1118 1181")
SAWING = arpeggio("B3", "3020 1020 3020 1232")
STABS = arpeggio("G3", "x..x..x.|........")


def rally(tune, ending, **more):
    return Section("C | D | G | Em | C | D |" + ending, 1.0,
                   trumpet=melody(tune), violins=melody(tune), horn=melody(tune, -1), choir=held("B3"),
                   guitar=bass("E2", "x--x--x-"), bass=bass("E1", "1181 1181"), runs=SAWING,
                   drums=phrase(FULL_TILT), **more)


SCORE = Score(157.5, PLAYERS, [
    Section("Em | Em | C | D", 0.95,
            guitar=CHUG, bass=PULSE, runs=SAWING, brass=arpeggio("G3", "x..x..x.|......x."),
            timpani=bass("E2", "1..1..1."), drums=phrase(DRIVE, bars=4)),
    Section("Em | Em | C | D | Em | G | Am | B", 0.92,
            trumpet=melody(THRUST), horn=melody(THRUST), guitar=CHUG, bass=PULSE, drums=phrase(DRIVE)),
    Section("Em | Em | C | D | Em | G | Am B | Em", 0.96,
            trumpet=melody(PARRY), lead=melody(PARRY, 1), brass=STABS, runs=SAWING, guitar=CHUG, bass=PULSE,
            drums=phrase(PUSH)),
    Section("Am | Bm | C | D | Am | Bm | C | B", 0.93,
            violins=melody(CLIMB), lead=melody(CLIMB), horn=held("G3"), guitar=bass("E2", "x"),
            bass=bass("E1", "1--1--15"), drums=phrase(HALF_TIME, BUILD)),
    rally(RALLY_OPEN, "Bsus | B"),
    Section("Em | F | Em | F | C | D | Bsus | B", 0.9,
            horn=melody(STANDOFF), choir=held("G3"), runs=arpeggio("E3", "0.00 2.00 1.00 2.10"),
            bass=bass("E1", "1--1--1-"), timpani=bass("E2", "1..1..1."), drums=phrase(WAR, BUILD)),
    rally(RALLY_CLOSED, "Bsus B | Em", lead=melody(RALLY_CLOSED, 1), timpani=bass("E2", "1...")),
])
