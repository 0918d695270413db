"""A running `playtest`, and what the long runs share."""

import argparse
import json
import os
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# None is a fresh install.
SAVES = [None, *sorted((ROOT / "tools/playtest/saves").glob("*.json"))]
SIZES = ["1280x720", "1024x768", "2400x1080"]


class Finding(Exception):
    """Something is wrong with the game."""


class Game:
    """Anything that the game says on standard error is a finding, as is any end but the one asked for."""

    def __init__(self, program, folder, seed, save=None, flags=()):
        self.arguments = [program, "--save-dir", folder, "--seed", seed, "--size", SIZES[seed % len(SIZES)], *flags]
        if save:
            self.arguments += ["--prefs", save]
        self.errors = tempfile.TemporaryFile("w+", errors="replace")
        self.process = subprocess.Popen(map(str, self.arguments), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.errors, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def send(self, *commands):
        print(*commands, sep="\n", file=self.process.stdin, flush=True)

    def answer(self):
        line = self.process.stdout.readline()
        if not line:
            raise Finding(f"the game ended with status {self.process.wait()}\n{self.said()}")
        answer = json.loads(line)
        if not answer["ok"]:
            raise Finding(answer["error"])
        return answer

    def ask(self, command):
        self.send(command)
        return self.answer()

    def said(self):
        self.errors.seek(0)
        return self.errors.read()

    def quit(self):
        self.ask("quit")
        self.expect_end(0)

    def kill(self):
        """Returns how many answers it had given that were not yet read."""
        self.process.kill()
        self.expect_end(-9)
        return self.process.stdout.read().count("\n")

    def expect_end(self, status):
        if self.process.wait() != status or self.said():
            raise Finding(f"the game ended with status {self.process.returncode}\n{self.said()}")


def save_of(seed):
    return SAVES[seed % len(SAVES)]


def describe(seed):
    save = save_of(seed)
    return f"seed {seed} ({save.stem if save else 'fresh'}, {SIZES[seed % len(SIZES)]})"


def common_flags(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/release/playtest")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    return parser


def run_seeds(job, args):
    """The results of `job(args, seed)` for every seed that had no finding; the findings are printed."""
    seeds = range(args.first_seed, args.first_seed + args.seeds)
    results = []
    with ProcessPoolExecutor(args.jobs) as pool:
        for seed, run in [(seed, pool.submit(job, args, seed)) for seed in seeds]:
            try:
                results.append(run.result())
            except Finding as finding:
                print(f"{describe(seed)}: {finding}", flush=True)
    return results
