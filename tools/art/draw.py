#!/usr/bin/env python3
"""Redraws the computed art under assets/.

Each package beside this file is a subject with a draw() function; it gets its helpers with `import svg`.
"""

import argparse
import importlib
from pathlib import Path


def main():
    known = sorted(init.parent.name for init in Path(__file__).parent.glob("*/__init__.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subjects", nargs="*", help=f"any of {', '.join(known)}; all by default")
    for subject in parser.parse_args().subjects or known:
        if subject not in known:
            parser.error(f"unknown subject {subject}")
        importlib.import_module(subject).draw()
        print(f"drew {subject}")


if __name__ == "__main__":
    main()
