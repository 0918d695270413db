#!/usr/bin/env python3
"""Kills the game at random moments of play, and checks what each kill leaves behind; see docs/testing.md."""

import random
import shutil
import sqlite3
import sys
import tempfile
import time
from collections import Counter
from contextlib import closing, contextmanager
from datetime import datetime, timedelta
from pathlib import Path

from game import Finding, Game, common_flags, run_seeds, save_of
from ledger import Book, Ledger

STRETCH = "monkey 4"
MOST_STRETCHES = 60


@contextmanager
def copy_of(folder):
    with tempfile.TemporaryDirectory() as copy:
        yield shutil.copytree(folder, copy, dirs_exist_ok=True)


def stored(folder):
    """Read from a copy, so that recovering the real file is left to the game."""
    with copy_of(folder) as copy, closing(sqlite3.connect(Path(copy) / "progress.db")) as database:
        has_table = database.execute("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").fetchone()
        return dict(database.execute("SELECT key, value FROM prefs")) if has_table else {}


def play_and_kill(game, dice, start_up):
    """Returns how many stretches were played to their end."""
    game.send(*[STRETCH] * 2 * MOST_STRETCHES)
    if dice.random() < 0.15:
        time.sleep(dice.uniform(0, start_up))
        return game.kill()

    stretches = dice.randrange(1, MOST_STRETCHES)
    game.answer()
    began = time.monotonic()
    for _ in range(stretches - 1):
        game.answer()
    time.sleep(dice.uniform(0, (time.monotonic() - began) / stretches))
    return stretches + game.kill()


def states_around(twin, stretches):
    """Every state of the store in the stretch after so many, in a game that plays the same and is not killed."""
    ledger = Ledger()
    ledger.follow(twin.ask("history"))
    for _ in range(stretches):
        twin.ask(STRETCH)
    ledger.follow(twin.ask("history"))
    first = ledger.book
    twin.ask(STRETCH)
    return [book.values for book in [first, *ledger.follow(twin.ask("history"))]]


def check_restarts(start, folder, left):
    """The first restart pays exactly what was owed, and a second one nothing; both lead into the game."""
    due = Book(left).goods() + Book(left).owed()
    with copy_of(folder) as copy:
        for _ in range(2):
            with start(copy) as game:
                game.ask("step 8.1")
                book = Book(game.ask("prefs")["prefs"])
                if +book.goods() != due or book.owed():
                    raise Finding(f"{dict(due)} was due, but a restart has {dict(book.goods())}")
                game.ask("tap FirstLoading.BtnStartClick")
                game.ask("step 3")
                if not any(control["reachable"] for control in game.ask("look")["controls"]):
                    raise Finding("there is nothing to press after a restart")
                game.kill()
            due += Book(stored(copy)).owed()  # a new day's reward for the pass


def kill_once(args, folder, seed, save, clock, dice):
    def start(where, save=None):
        return Game(args.playtest, where, seed, save, ["--clock", clock.isoformat()])

    before = stored(folder)
    with copy_of(folder) as copy:
        began = time.monotonic()
        with start(copy, save) as twin:
            twin.ask("step 0")
            start_up = time.monotonic() - began
            with start(folder, save) as game:
                stretches = play_and_kill(game, dice, start_up)
            states = states_around(twin, stretches)

    left = stored(folder)
    if left not in states and (stretches > 0 or left != before):
        differing = [key for key in {*left, *states[0]} if left.get(key) != states[0].get(key)]
        raise Finding(f"the store is not as any frame of stretch {stretches + 1} left it: see {differing}")
    if left:
        check_restarts(start, folder, left)
    return Counter(kills=1, starting=stretches == 0, owing=bool(left and Book(left).owed()))


def kill_often(args, seed):
    """One save folder, each life starting from what the last kill left."""
    dice, tally, clock = random.Random(seed), Counter(), datetime(2026, 3, 10, 12)
    with tempfile.TemporaryDirectory() as folder:
        for life in range(args.lives):
            save = None if stored(folder) else save_of(seed)
            try:
                tally += kill_once(args, folder, seed * args.lives + life, save, clock, dice)
            except Finding as finding:
                raise Finding(f"in life {life + 1}, {finding}") from None
            clock += timedelta(minutes=dice.choice([5, 300, 1500]))
    return tally


def main():
    parser = common_flags(__doc__)
    parser.add_argument("--seeds", type=int, default=100)
    parser.add_argument("--lives", type=int, default=5, help="kills for each seed")
    args = parser.parse_args()

    tallies = run_seeds(kill_often, args)
    total = sum(tallies, Counter())
    print(f"{total['kills']} of {args.seeds * args.lives} kills left a sound store:",
          f"{total['starting']} came during start-up, and {total['owing']} while a reward was owed")
    return len(tallies) != args.seeds


if __name__ == "__main__":
    sys.exit(main())
