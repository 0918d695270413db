"""The kit of puppet parts that fighters' looks are put together from. See README.md."""

import importlib
import pkgutil

import svg

from . import families, kit


def draw():
    for module in pkgutil.iter_modules(families.__path__):
        importlib.import_module(f"{families.__name__}.{module.name}")
    # Whatever no family draws any more must not linger in the kit.
    for stale in (svg.ASSETS / "fighters/parts").glob("*/*.svg"):
        stale.unlink()
    for name, text in kit.PARTS.items():
        svg.write_asset(f"fighters/parts/{name}.svg", text)
