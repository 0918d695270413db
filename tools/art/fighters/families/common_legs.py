"""Legs and feet that many families share. A foot pivots at the ankle, toes to the right."""

from svg import INK

from ..kit import BONE, deep, light, part


@part("thigh/plain")
def thigh(pen):
    pen.cel("M-13,-2 C-12,-15 13,-15 14,-2 C19,12 17,30 11,42 C7,51 -8,51 -11,42 C-17,30 -17,12 -13,-2Z", "pants")
    pen.line("M-9,32 Q-3,37 4,35 M6,22 L13,19", deep("pants"), 1.4)


@part("shin/plain")
def shin(pen, colour="pants"):
    pen.cel("M-10,0 C-10,-12 10,-12 11,0 C13,12 11,26 9,38 L-9,38 C-13,26 -15,12 -10,0Z", colour)


@part("shin/wrapped")
def wrapped(pen):
    shin(pen, "skin")
    pen.cel("M-13,17 L12,17 L11,34 L-11,34Z", "brace").line("M-12,23 L11,26 M-11,29 L10,31", deep("brace"), 1.3)


def boot_leg(pen):
    shin(pen)
    return pen.cel("M-15,8 Q0,13 14,8 L11,38 L-11,38Z", "boot")


@part("shin/boot")
def cuffed_boot(pen):
    boot_leg(pen).cel("M-17,5 Q0,10 16,5 L15,16 Q0,21 -16,16Z", light("boot", 0.25))


@part("shin/knee")
def knee(pen, colour="metal"):
    pen.cel("M-5,-4 L7,-14 L16,-2 L14,9 L5,15 L-4,8Z", colour).shine("M8,-8 Q12,-4 12,3", 1.1)


@part("shin/greave")
def greave(pen):
    boot_leg(pen).shine("M8,17 Q9,25 7,33", 1.5)
    knee(pen, "trim")


@part("shin/runes")
def runes(pen):
    pen.rune("M-4,20 L1,24 L6,20 M-3,27 L1,31 L5,27")


@part("foot/boot")
def boot(pen, cap="boot"):
    pen.cel("M-11,-4 C-6,-9 7,-9 11,-4 C12,2 17,4 24,7 C32,10 35,16 34,21 L-13,21 C-16,13 -14,4 -11,-4Z", "boot")
    pen.cel("M19,5 C30,8 35,14 34,21 L14,21 C13,14 15,9 19,5Z", cap)
    pen.solid("M-14,19 L35,19 L34,24 L6,24 L4,22 L1,25 L-13,25Z", "#3d2c58", 1.6)
    pen.shine("M21,9 Q28,11 30,16", 1.2, 0.7).line("M-12,3 Q0,6 11,0", INK, 1.4)


@part("foot/sabaton")
def sabaton(pen):
    boot(pen, cap="trim")


@part("foot/clawed")
def clawed(pen):
    pen.cel("M-9,-4 C-6,-9 8,-9 10,-3 C13,4 22,4 29,10 C33,14 32,20 28,21 L-9,21 C-15,18 -13,6 -9,-4Z", "skin")
    for x, y in ((28, 9), (21, 14), (10, 15)):
        pen.solid(f"M{x},{y} Q{x + 9},{y - 1} {x + 12},{y + 8} L{x},{y + 7} Q{x - 2},{y + 3} {x},{y}Z", BONE, 1.6)
