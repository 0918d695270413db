#!/usr/bin/env python3
"""Lets the monkey play for hours, from every kind of save; see docs/testing.md."""

import sys
import tempfile
from collections import Counter
from dataclasses import dataclass

from game import Finding, Game, common_flags, run_seeds, save_of
from ledger import Ledger

# Sprites are read on first use and kept, so the heap settles only once the monkey has seen them all.
MINUTES_TO_SETTLE = 360
MOST_GROWTH_AN_HOUR = 20_000  # bytes


@dataclass
class Outcome:
    places: set
    reached: set
    presses: Counter
    changes: int
    growth: float


def growth_an_hour(heap):
    """From the heap at each minute: the median rise of its lowest point from one settled hour to the next.

    A leak shows in every hour; a sprite met for the first time, in only one.
    """
    floors = [min(heap[start:start + 60]) for start in range(MINUTES_TO_SETTLE, len(heap) - 59, 60)]
    rises = sorted(later - earlier for earlier, later in zip(floors, floors[1:]))
    return rises[(len(rises) - 1) // 2] if rises else 0


def soak(args, seed):
    ledger, heap = Ledger(), []
    with tempfile.TemporaryDirectory() as folder, Game(args.playtest, folder, seed, save_of(seed)) as game:
        ledger.follow(game.ask("history"))
        for minute in range(args.minutes):
            try:
                report = game.ask("monkey 60")
                ledger.follow(game.ask("history"))
            except Finding as finding:
                raise Finding(f"in minute {minute + 1}, {finding}") from None
            if args.draw:
                game.ask(f"shot {folder}/shot.png")
            game.ask("events")  # or they would pile up in the heap
            heap.append(game.ask("memory")["bytes"])
        places = game.ask("places")["places"]
        game.quit()

    growth = growth_an_hour(heap)
    # Drawn now and then, the heap at rest also holds whatever pictures the rasteriser's threads have made ahead
    # by then, which comes and goes by megabytes; so only undrawn runs are judged.
    if growth > MOST_GROWTH_AN_HOUR and not args.draw:
        raise Finding(f"the heap grows by {growth} bytes an hour")
    return Outcome(set(places), set(report["reached"]), Counter(report["presses"]), ledger.changes, growth)


def main():
    parser = common_flags(__doc__)
    parser.add_argument("--seeds", type=int, default=16)
    parser.add_argument("--minutes", type=int, default=780, help="of play, for each seed")
    parser.add_argument("--draw", action="store_true", help="a frame of each minute")
    args = parser.parse_args()

    outcomes = run_seeds(soak, args)
    print(f"{len(outcomes)} of {args.seeds} runs were sound: {len(outcomes) * args.minutes / 60:.1f} hours")
    if outcomes:
        presses = sum((outcome.presses for outcome in outcomes), Counter())
        reached = set().union(*(outcome.reached for outcome in outcomes))
        print(f"{presses.total()} presses of {len(presses)} handlers;",
              sum(outcome.changes for outcome in outcomes), "changes of the store audited;",
              "the heap grew by at most", max(outcome.growth for outcome in outcomes), "bytes an hour",
              "(not judged, when drawn)" if args.draw else "")
        print("reached:", *sorted(reached))
        print("not reached:", *sorted(outcomes[0].places - reached))
    return len(outcomes) != args.seeds


if __name__ == "__main__":
    sys.exit(main())
