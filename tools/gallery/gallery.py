#!/usr/bin/env python3
"""Photographs every screen, popup, ad card and arena, by playing the tours in tours.txt."""

import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
GLANCE = 0.1  # seconds of play between two looks while waiting
PATIENCE = 600


class Stuck(Exception):
    """A tour cannot go on."""


class Game:
    """A running playtest program."""

    def __init__(self, process, pictures):
        self.process = process
        self.pictures = pictures

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise Stuck(f"{command}: {answer['error']}")
        return answer

    def sights(self):
        """The names of all that can be waited for and is there now."""
        view = self.send("look")
        names = view["popups"] + [control["name"] for control in view["controls"] if control["reachable"]]
        if match := view["match"]:
            names += [
                match["state"],
                *(f"{side}.{match[side]['state']}" for side in ("player", "enemy") if match[side]),
            ]
        return names

    def wait_for(self, name):
        for _ in range(round(PATIENCE / GLANCE)):
            if name in self.sights():
                return
            self.send(f"step {GLANCE}")
        raise Stuck(f"{name} never came")

    def play(self, command):
        verb, _, rest = command.partition(" ")
        if verb == "until":
            self.wait_for(rest)
        elif verb == "go":
            self.wait_for(rest)
            self.send(f"tap {rest}")
            self.send("step 1.5")
        elif verb == "shot":
            self.send(f"shot {self.pictures / rest}.png")
        else:
            self.send(command)


def read_tours():
    """Yields each tour's name, save and commands."""
    lines = [line for line in (HERE / "tours.txt").read_text().splitlines() if not line.startswith("#")]
    for paragraph in "\n".join(lines).strip().split("\n\n"):
        heading, *body = paragraph.splitlines()
        name, save = heading.split(": ")
        yield name, save, [command.strip() for line in body for command in line.split(";")]


def take_tour(options, name, save, commands):
    """Returns what went wrong, if anything did."""
    with tempfile.TemporaryDirectory() as folder:
        arguments = [options.playtest, "--save-dir", folder, "--size", options.size]
        if save != "fresh":
            arguments += ["--prefs", ROOT / "tools/playtest/saves" / f"{save}.json"]
        with subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as process:
            game = Game(process, options.folder)
            try:
                for command in commands:
                    game.play(command)
            except Stuck as stuck:
                game.play(f"shot stuck_{name}")
                return f"{name}: {stuck}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the pictures go")
    parser.add_argument("tours", nargs="*", help="only these tours")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--playtest", default=ROOT / "build/release/playtest")
    options = parser.parse_intermixed_args()
    options.folder.mkdir(parents=True, exist_ok=True)

    tours = [tour for tour in read_tours() if not options.tours or tour[0] in options.tours]
    with ThreadPoolExecutor(3) as pool:
        faults = [fault for fault in pool.map(lambda tour: take_tour(options, *tour), tours) if fault]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
