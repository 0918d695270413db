"""The two verdicts of a match, in the key and colours of the main theme."""

from band import CRASH, KICK, SNARE, Score, Section
from notation import arpeggio, bass, drums, held, melody
from scores.main_theme import PLAYERS


def jingle(tempo, chords, **lines):
    return Score(tempo, {name: PLAYERS[name] for name in lines}, [Section(chords, 1.0, **lines)])


FANFARE = "D5 A4:0.5 D5:0.5 F#5 D5 G5 D5 E5 G5 | A5:6 r:2"
WIN = jingle(144, "D D G A | D",
             trumpet=melody(FANFARE), bells=melody(FANFARE, 1),
             horn=melody("F#4:2 A4:2 B4:2 C#5:2 | D5:6 r:2"), violins=arpeggio("D4", "xxxx|x--."),
             harp=arpeggio("D4", ".|01234567 ........ ........"), basses=bass("A1", "1-11|1--."),
             timpani=bass("F2", "1... 1.11|1..."),
             drums=drums({KICK: "X.xx", SNARE: "x.oo x.o. oooo xxxx"}, {KICK: "X", CRASH: "X"}))

LAMENT = "A4:2 F4:2 G4 Bb3 E4 C#4 | D4:5 r:3"
LOSE = jingle(112, "Dm Dm Gm A | Dm",
              horn=melody(LAMENT), flute=melody(LAMENT, 1), strings=held("D3"),
              harp=arpeggio("D3", "5432....|210-----"), basses=bass("A1", "1-11|1--."),
              timpani=bass("F2", "1...|1..."))
