#!/usr/bin/env python3
"""Writes the stage templates content/Stages/Stage{N}.json from the compact layouts in
content/layouts/stage{N}.json and the stage tables content/Configs/Stages/{N}.json, and the
character templates content/Prefabs/{MainCharacter,Employee,Chef,Casher,Customer}.json.

    stagegen.py [--stage N] [--check] [--content DIR] [--stats]

--check writes nothing and exits 1, naming every file that is out of date or whose layout is
invalid. Output is deterministic: the same inputs give the same bytes."""

import argparse
import json
import os
import sys

from stagelib import jsonfmt
from stagelib.build import StageBuilder
from stagelib.figures import PREFABS
from stagelib.tree import LayoutError, check_refs, check_unique_children

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def stage_outputs(content, n):
    """(relative path, text, stats) of one stage; raises LayoutError for an invalid layout."""
    layout_path = os.path.join(content, "layouts", f"stage{n}.json")
    config_path = os.path.join(content, "Configs", "Stages", f"{n}.json")
    try:
        layout = read_json(layout_path)
        config = read_json(config_path)
    except (OSError, ValueError) as e:
        raise LayoutError(f"stage {n}: {e}") from e
    if layout.get("stage") != n:
        raise LayoutError(f"stage {n}: {layout_path} says it is stage {layout.get('stage')!r}")
    builder = StageBuilder(layout, config)
    root = builder.build()
    return os.path.join("Stages", f"Stage{n}.json"), jsonfmt.dumps(root), builder.stats


def prefab_outputs():
    out = []
    for name, make in PREFABS.items():
        root = make()
        check_unique_children(root)
        check_refs(root)
        out.append((os.path.join("Prefabs", f"{name}.json"), jsonfmt.dumps(root)))
    return out


def current(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read() == text
    except OSError:
        return False


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the stage and character templates from the layouts.")
    parser.add_argument("--stage", type=int, choices=range(1, 8), metavar="N", help="only this stage (1 to 7)")
    parser.add_argument("--check", action="store_true", help="write nothing; fail naming every stale file")
    parser.add_argument("--content", default=DEFAULT_CONTENT, help="content folder")
    parser.add_argument("--stats", action="store_true", help="print each stage's counts as JSON")
    args = parser.parse_args(argv)

    stages = [args.stage] if args.stage else list(range(1, 8))
    outputs, problems, stats = [], [], {}
    for n in stages:
        try:
            path, text, st = stage_outputs(args.content, n)
            outputs.append((path, text))
            stats[n] = st
        except LayoutError as e:
            problems.append(f"invalid layout: {e}")
    if not args.stage:
        outputs += prefab_outputs()

    stale = []
    for rel, text in outputs:
        full = os.path.join(args.content, rel)
        if current(full, text):
            continue
        if args.check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"wrote {rel}")

    for p in problems:
        print(p, file=sys.stderr)
    for rel in stale:
        print(f"out of date: {rel} (run tools/stagegen/stagegen.py)", file=sys.stderr)
    if args.stats:
        print(json.dumps(stats, indent=2, sort_keys=True))
    if args.check and not problems and not stale:
        print("stage templates are current")
    return 1 if problems or stale else 0


if __name__ == "__main__":
    sys.exit(main())
