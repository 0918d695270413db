#!/usr/bin/env python3
"""Runs the fuzzers of the `fuzz` preset side by side; see docs/testing.md."""

import argparse
import json
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def record_seeds(corpus):
    for number, line in enumerate((ROOT / "tools/fuzz/records.txt").read_text().splitlines()):
        (corpus / f"line{number}").write_text(line)


def store_seeds(corpus):
    record_seeds(corpus)
    for save in (ROOT / "tools/playtest/saves").glob("*.json"):
        lines = [f"{key}={value}\n" for key, value in json.loads(save.read_text()).items()]
        (corpus / save.stem).write_text("".join(lines))


def table_seeds(corpus):
    for table in (ROOT / "assets/tables").glob("*.csv"):
        (corpus / table.name).write_text("".join(table.read_text().splitlines(keepends=True)[:4]))


def service_seeds(corpus):
    shutil.copy(ROOT / "assets/services.json", corpus)


SEEDS = {"records": record_seeds, "store": store_seeds, "tables": table_seeds, "services": service_seeds}


def start(build, subject, seconds):
    corpus = build / "corpus" / subject
    corpus.mkdir(parents=True, exist_ok=True)
    SEEDS[subject](corpus)
    with open(build / f"{subject}.log", "w") as log:
        # The game's own reports of damage would drown the fuzzer's.
        flags = [f"-max_total_time={seconds}", "-timeout=10", "-max_len=8192", "-close_fd_mask=2"]
        return subprocess.Popen([build / f"fuzz_{subject}", *flags, f"-artifact_prefix={build}/{subject}-", corpus],
                                stderr=log)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subjects", nargs="*", default=list(SEEDS), help=", ".join(SEEDS))
    parser.add_argument("--seconds", type=int, default=600)
    parser.add_argument("--build", type=Path, default=ROOT / "build/fuzz")
    args = parser.parse_args()

    runs = {subject: start(args.build.resolve(), subject, args.seconds) for subject in args.subjects}
    for subject, run in runs.items():
        shown = 2 if run.wait() == 0 else 40
        print(subject, *(args.build / f"{subject}.log").read_text(errors="replace").splitlines()[-shown:], sep="\n  ")
    return any(run.returncode for run in runs.values())


if __name__ == "__main__":
    sys.exit(main())
