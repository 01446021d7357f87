#!/usr/bin/env python3
"""Fails on an include that runs back up: between the layers of src/, and between the folders of
src/game. Each layer (and each folder of the game) may include itself and what its row below
allows, nothing else; a folder the order does not name fails too, so that a new one is placed.

    check_includes.py SRC_DIR [--graph] [--also FILE:HEADER ...]

--graph prints the folder graph of src/game (arrows with their include counts) after checking.
--also checks FILE as if it held one more include of HEADER (both relative to SRC_DIR): how the
tests show that the check fails on an upward include.
"""
import argparse
import collections
import os
import re
import sys

# Each layer and the layers it may include (besides itself). The web's composition root is a part
# of app/ and may use the page's back end, as the desktop's uses the desktop's.
LAYERS = {
    "engine": set(),
    "game": {"engine"},
    "scenes": {"engine", "game"},
    "drawing": {"engine", "game", "scenes"},
    "frontend": {"engine", "game", "scenes", "drawing"},
    "save": {"engine"},
    "platform/desktop": {"engine", "game", "scenes", "drawing", "frontend", "save"},
    "platform/web": {"engine", "game", "scenes", "drawing", "frontend", "save"},
    "app": {"engine", "game", "scenes", "drawing", "frontend", "save", "platform/desktop", "platform/web"},
}

# The folders of src/game from the bottom up: each may include the ones before it. rules holds the
# tables, keys and the row types they share, so every behaviour folder stands on it.
GAME_ORDER = [
    "common", "saved", "rules", "timers", "inventory", "shell", "troops", "power", "resources",
    "training", "rewards", "buildings", "feedback", "harvest", "hints", "report", "timers/elapsed",
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def longest_prefix(path, names):
    """The longest name in names that is path or a folder above it."""
    best = None
    for name in names:
        if path == name or path.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def game_folder(path):
    """path relative to src/game: its folder in GAME_ORDER (None when the order does not name it)."""
    folder = os.path.dirname(path)
    return longest_prefix(folder, GAME_ORDER) if folder else None


def check(src, extra):
    problems = []
    graph = collections.Counter()
    includes = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src)
            with open(full, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m:
                        includes.append((rel, number, m.group(1)))
    for file, header in extra:
        includes.append((file, 0, header))

    for rel, number, header in includes:
        where = f"{rel}:{number}" if number else f"{rel} (planted)"
        own = longest_prefix(rel, LAYERS)
        if own is None:
            problems.append(f"{where}: not in any layer of {', '.join(LAYERS)}")
            continue
        theirs = longest_prefix(header, LAYERS)
        if theirs is None:
            continue  # not one of ours (a library's header)
        if theirs != own and theirs not in LAYERS[own]:
            problems.append(f"{where}: {own}/ may not include {header} ({theirs}/ is not below it)")
            continue
        if own == "game" and theirs == "game":
            a = game_folder(os.path.relpath(rel, "game"))
            b = game_folder(os.path.relpath(header, "game"))
            for folder, path in ((a, rel), (b, header)):
                if folder is None:
                    problems.append(f"{where}: {path} is in no folder of the game's order (tests/layers)")
            if a is None or b is None or a == b:
                continue
            graph[(a, b)] += 1
            if GAME_ORDER.index(b) > GAME_ORDER.index(a):
                problems.append(f"{where}: game/{a}/ may not include {header} (game/{b}/ is above it)")
    return problems, graph


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("src")
    parser.add_argument("--graph", action="store_true")
    parser.add_argument("--also", action="append", default=[])
    args = parser.parse_args()
    extra = [tuple(a.split(":", 1)) for a in args.also]
    problems, graph = check(args.src, extra)
    if args.graph:
        for (a, b), n in sorted(graph.items()):
            print(f"game/{a} -> game/{b}: {n}")
        up = sum(1 for (a, b) in graph if GAME_ORDER.index(b) > GAME_ORDER.index(a))
        print(f"{len(graph)} arrows between the folders of src/game, {up} running up")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"{len(problems)} include(s) run back up", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
