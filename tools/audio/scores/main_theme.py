"""Above the Cloud Sea: the menu theme, in D major. A horn states the tune and the orchestra takes it up."""

from band import (CRASH, HIGH_TOM, KICK, LOW_TOM, MID_TOM, RIM, SHAKER, SNARE, TAMBOURINE, Player, Score, Section)
from notation import arpeggio, bass, drums, held, melody

PLAYERS = {
    "horn": Player(60, 0, pan=-0.2, hall=0.45),
    "trumpet": Player(56, -1.5, pan=0.2, hall=0.45),
    "flute": Player(73, -2, pan=0.1, hall=0.5, low_cut=250),
    "violins": Player(48, -2, pan=-0.3, hall=0.45, low_cut=200),
    "bells": Player(9, -13, pan=0.4, hall=0.5, low_cut=500),
    "harp": Player(46, -6, pan=-0.5, hall=0.4),
    "plucked": Player(45, -9, pan=0.5),
    "strings": Player(49, -7, pan=0.3, hall=0.45),
    "choir": Player(52, -9, hall=0.6, low_cut=200),
    "basses": Player(43, -8, hall=0.15, low_cut=35),
    "bass": Player(32, -7, hall=0.03, low_cut=35),
    "timpani": Player(47, -8, pan=-0.1, low_cut=45),
    "drums": Player(0, -6.5, hall=0.25, low_cut=40, percussion=True),
}

CALL = "r:4 A5 F#5 D5:2 | E5:6 G5:2 | D5:6 B4:2 | D5:4 C#5:4"
OPENING = "A3:2 D4 E4 F#4:3 A4 | E4:6 C#4 E4 | F#4:3 E4 D4:2 F#4:2 | B4:6 A4 G4 |"
QUESTION = OPENING + "A4:3 F#4 D4:2 A4:2 | B4:3 A4 G4:2 D4:2 | E4:2 G4:2 B4:3 G4 | A4:6 r:2"
ANSWER = OPENING + "A4:3 F#4 A4:2 D5:2 | D5:3 B4 C#5:2 A4:2 | D5:2 Bb4 D5 E5:2 C5 E5 | D5:7 r"
ECHO = "r:8 | r:3 A5 C#6 E6 C#6:2 | r:8 | r:3 G5 B5 D6 B5:2 | r:8 | r:8 | r:8 | r:2 E5 A5 C#6 B5 A5 E5"
UNDER_ANSWER = "F#3:4 A3:4 | A3:8 | B3:4 F#3:4 | G3:2 B3:2 D4:4 | D4:4 F#4:4 | G4:4 E4:4 | F4:4 G4:4 | F#4:7 r"
DRIFT = """F#5:3 B5 B5:2 A5 F#5 | A5:4 C#5:2 E5:2 | D5:3 G5 G5:2 F#5 E5 | F#5:6 r:2 |
           G5:3 B5 B5:2 A5 G5 | F#5:3 D5 B4:2 D5:2 | E5:2 G5:2 C6:3 B5 | A5:7 r"""
UNDER_DRIFT = "r:8 | r:8 | r:8 | r:2 A3:2 D4:2 F#4:2 | E4:8 | D4:8 | E4:4 G4:4 | D4:4 C#4:2 E4:2"
SOAR = """B4:3 D5 G5:4 | E5:3 C#5 A4:2 E5:2 | F#5:3 E5 C#5:2 A4:2 | D5:3 C#5 B4:4 |
          B4:2 D5:2 G5:3 F#5 | E5:2 C#5 E5 A5:4 | F5:3 D5 G5:3 E5 | F#5:7 r"""
UNDER_SOAR = """G4:4 D4 G4 B4:2 | A4:4 E4:4 | A4:4 F#4:4 | F#4:4 D4 E4 F#4:2 |
                G4:4 B4:4 | A4:4 E4 A4 C#5:2 | Bb4:4 C5:4 | A4:7 r"""

BREEZE = {KICK: "x...", SHAKER: "oooooooo"}
WALK = {KICK: "x..ox...", RIM: ".x.x", SHAKER: "o.oo o.o. o.oo o.o."}
MARCH = {KICK: "X..xX...", SNARE: "..xo X... x.oo X.x.", TAMBOURINE: ".o.o", SHAKER: "oooooooo"}
ARRIVAL = {**MARCH, CRASH: "x"}
ROLL = {KICK: "x.x.", SNARE: "o.o. x.oo xoxo xxXX"}
TUMBLE = {KICK: "X.x.", SNARE: "..oo x... .... ....", HIGH_TOM: ".... .... xo.. ....",
          MID_TOM: ".... .... ..xo ....", LOW_TOM: ".... .... .... x.x."}

RIPPLE = arpeggio("F#3", "0123 4543 1234 5432")
SWAY = arpeggio("F#3", "0-2-3-4- 5-4-3-2-")
LOW_BOW = bass("A1", "1-1-")
STRIDE = bass("A1", "1--1 1-8-")

SCORE = Score(105, PLAYERS, [
    Section("D | C | G | Asus A", 0.8,
            flute=melody(CALL), harp=RIPPLE, strings=held("F#3"), basses=bass("A1", "1"),
            bass=bass("A1", "1-1-"), drums=drums(BREEZE, BREEZE, BREEZE, ROLL)),
    Section("D | A/C# | Bm | G | D/F# | G | Em | A", 0.9,
            horn=melody(QUESTION), flute=melody(ECHO), harp=SWAY, strings=held("D3"), basses=LOW_BOW,
            bass=STRIDE, timpani=bass("F2", "1...|.|.|."), drums=drums({**WALK, CRASH: "o"}, *[WALK] * 6, ROLL)),
    Section("D | A/C# | Bm | G | D/F# | G A | Bb C | D", 0.95,
            trumpet=melody(ANSWER), violins=melody(ANSWER, 1), horn=melody(UNDER_ANSWER), strings=held("F#3"),
            plucked=arpeggio("A3", "0212 0212"), basses=LOW_BOW, bass=STRIDE, timpani=bass("F2", "1..11...|1..."),
            drums=drums(ARRIVAL, *[MARCH] * 5, ARRIVAL, TUMBLE)),
    Section("Bm | F#m | G | D | Em | Bm | C | Asus A", 0.82,
            flute=melody(DRIFT), horn=melody(UNDER_DRIFT), harp=RIPPLE, choir=held("A3"), basses=LOW_BOW,
            bells=arpeggio("F#5", ".|....3210"), drums=drums(*[BREEZE] * 4, *[WALK] * 3, ROLL)),
    Section("G | A | F#m | Bm | G | A | Bb C | D", 1.0,
            trumpet=melody(SOAR), violins=melody(SOAR), bells=melody(SOAR, 1), horn=melody(UNDER_SOAR),
            harp=RIPPLE, strings=held("D3"), choir=held("D4"), basses=LOW_BOW, bass=STRIDE,
            timpani=bass("F2", "1..11..."),
            drums=drums(ARRIVAL, *[MARCH] * 3, ARRIVAL, MARCH, TUMBLE, {KICK: "X", CRASH: "X"})),
])
