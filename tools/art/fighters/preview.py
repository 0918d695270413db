#!/usr/bin/env python3
"""Redraws the kit and poses looks on a PNG sheet, each with its portrait. Needs librsvg2-bin."""

import argparse
import itertools
import json
import math
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import fighters
import svg

FOLDER = svg.ASSETS / "fighters"
RIG = json.loads((FOLDER / "rig.json").read_text())
POSES = json.loads((FOLDER / "poses.json").read_text())
PASSES = ("aura", "silhouette", "art")
CELL = (400, 400)
FAR_TINT = (214, 210, 236)
_layer_ids = itertools.count()


def colour(token, palette):
    name, *steps = token.split(".")
    value = name if name.startswith("#") else colour(palette[name], palette)
    for step in steps:
        if step.startswith("light"):
            value = svg.light(value, int(step[5:]) / 100)
        else:
            value = {"shade": svg.shade(value), "rim": svg.mix(value, svg.RIM, 0.6)}[step]
    return value


def layer(entry, kind, variants, palette, scale, dim):
    """One entry of a slot as {pass: markup}."""
    name, *swaps = entry.split()
    files = [FOLDER / f"parts/{kind}/{name}{suffix}.svg" for suffix in [f".{v}" for v in variants] + [""]]
    text = next((file for file in files if file.exists()), files[-1]).read_text()
    palette = palette | {key: colour(value, palette) for key, value in (swap.split("=") for swap in swaps)}
    text = re.sub(r"\{(.*?)\}", lambda m: colour(m[1], palette), text)
    prefix = f"n{next(_layer_ids)}"
    text = re.sub(r'(id="|url\(#)g', lambda m: f"{m[1]}{prefix}g", text)
    text = re.sub(r'stroke-width="(.*?)"', lambda m: f'stroke-width="{float(m[1]) * 2 / sum(scale):.2f}"', text)
    if dim:
        text = re.sub(r'#[0-9a-f]{6}(?=")', lambda m: svg.to_hex(c * k / 255 for c, k in zip(svg.rgb(m[0]), FAR_TINT)), text)
    found = dict(re.findall(r'<g id="(\w+)">\n(.*?)</g>', text, re.S))
    gradients = "".join(re.findall(r"<defs>\n(.*?)</defs>", text, re.S))
    return {name: gradients + svg.group(markup, scale=scale) for name, markup in found.items()}


def scale_of(look, kind):
    x, y = RIG["builds"][look["build"]]["scale"].get(kind, (1, 1))
    own_x, own_y = look.get("scale", {}).get(kind, (1, 1))
    return x * own_x, y * own_y


def joints(look, pose):
    """Each bone's (x, y, clockwise turn)."""
    turns = {"body": 0, "torso": pose["torso"], "hips": pose["torso"] * 0.8, "head": pose["head"]}
    for side in ("near", "far"):
        names = ("upper_arm", "forearm", "hand", "thigh", "shin", "foot")
        turns |= {f"{side}_{name}": -a for name, a in zip(names, pose[f"{side}_arm"] + pose[f"{side}_leg"])}
    placed = {"body": (0, 0, 0)}
    for bone in RIG["bones"][1:]:
        parent = bone["parent"]
        x, y = RIG["builds"][look["build"]].get("joints", {}).get(bone["name"], bone["at"])
        sx, sy = scale_of(look, re.sub("^(near|far)_", "", parent))
        px, py, turn = placed[parent]
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        at = (px + x * sx * cos - y * sy * sin, py + x * sx * sin + y * sy * cos)
        placed[bone["name"]] = (*at, turns.get(bone["name"], turn))
    return placed


def entries(look, slot):
    found = look["parts"].get(slot["name"], look["parts"].get(slot.get("shared"), []))
    return [found] if isinstance(found, str) else found


def puppet(look, pose, only=None):
    palette, placed = RIG["palette"] | look["palette"], joints(look, pose)
    unknown = set(look["parts"]) - {slot.get(key) for slot in RIG["slots"] for key in ("name", "shared")}
    if unknown:
        raise KeyError(f"unknown slots {unknown}")
    drawn = dict.fromkeys(PASSES, "")
    for slot in RIG["slots"]:
        if only and slot["name"] not in only:
            continue
        kind = slot.get("kind", slot.get("shared", slot["name"]))
        variants = ["far"] if slot["name"].startswith("far_") else []
        armed = any(entries(look, s) for s in RIG["slots"] if s["name"] == slot.get("holds"))
        if slot["name"] in pose.get("show", {}) and not armed:
            variants.insert(0, pose["show"][slot["name"]])
        x, y, turn = placed[slot.get("bone", slot["name"])]
        for entry in entries(look, slot):
            for name, markup in layer(entry, kind, variants, palette, scale_of(look, kind), slot.get("dim")).items():
                drawn[name] += svg.group(markup, x, y, turn=turn)
    return "".join(drawn.values())


def portrait(look, size):
    frame, pose = RIG["portrait"], POSES["portrait"]
    dx, dy, zoom = look.get("portrait", (0, 0, 1))
    x, y, _ = joints(look, pose)["head"]
    side = frame["side"] / zoom
    view = f"{x + frame['centre'][0] + dx - side / 2} {y + frame['centre'][1] + dy - side / 2} {side} {side}"
    bust = f'<svg width="{size}" height="{size}" viewBox="{view}">{puppet(look, pose, frame["slots"])}</svg>'
    return svg.path(svg.rect(0, 0, size, size, 6), "#4a52b0", svg.INK, 3) + bust


def cell(name, pose_name):
    look = json.loads((FOLDER / f"looks/{name}.json").read_text())
    pose = POSES[look["stance"] if pose_name == "stance" else pose_name]
    label = f'<text x="200" y="392" font-size="20" font-family="League Spartan" text-anchor="middle">{name}</text>'
    return svg.group(puppet(look, pose), 215, 215, look.get("size", 1)) + svg.group(portrait(look, 96), 6, 6) + label


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("png")
    parser.add_argument("looks", nargs="*", help="names or patterns such as 'Tavrin*'; all by default")
    parser.add_argument("--poses", default="stance", help=f"joined by commas: stance, {', '.join(POSES)}")
    parser.add_argument("--columns", type=int, default=4)
    parser.add_argument("--zoom", default="1")
    arguments = parser.parse_args()
    fighters.draw()
    names = [f.stem for pattern in arguments.looks or ["*"] for f in sorted(FOLDER.glob(f"looks/{pattern}.json"))]
    cells = [cell(name, pose) for name in names for pose in arguments.poses.split(",")]
    columns = min(arguments.columns, len(cells))
    width, height = CELL[0] * columns, CELL[1] * math.ceil(len(cells) / columns)
    sheet = svg.path(svg.rect(0, 0, width, height), "#93ace4")
    sheet += "".join(svg.group(c, i % columns * CELL[0], i // columns * CELL[1]) for i, c in enumerate(cells))
    command = ["rsvg-convert", "--unlimited", "--zoom", arguments.zoom, "--output", arguments.png]
    subprocess.run(command, input=svg.document(width, height, sheet).encode(), check=True)


if __name__ == "__main__":
    main()
