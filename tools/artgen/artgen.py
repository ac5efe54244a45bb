#!/usr/bin/env python3
"""Writes the game's code-drawn pictures as SVG under content/sprites/ (products, icons, rarity,
quality, stages, cosmetics, props, ui) and the picture catalogue content/Configs/sprite_data_assets.json
(which leaves out the interface pictures under ui/: they are named by their path).

    artgen.py [--check] [--out DIR]

The member lists come from src/game/core/Enums.h and the cosmetic ids from
content/Configs/cosmetic_config.json, read each run; a member without a drawing is an error.
SVGs left in the generated folders that are no longer produced are removed. --check writes
nothing and exits 1 naming every file that is out of date or stale. The same inputs always give
the same bytes."""

import argparse
import os
import sys
import time

from artlib.catalogue import OWNED, ArtError, outputs, read_cosmetics, read_enums

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_CONTENT = os.path.join(REPO, "content")
ENUMS = os.path.join(REPO, "src", "game", "core", "Enums.h")
COSMETICS = os.path.join(DEFAULT_CONTENT, "Configs", "cosmetic_config.json")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def load_inputs(enums_path=ENUMS, cosmetics_path=COSMETICS):
    try:
        return read_enums(read(enums_path)), read_cosmetics(read(cosmetics_path))
    except OSError as e:
        raise ArtError(f"cannot read {e.filename}: {e.strerror}") from e


def stale_files(content, wanted):
    """SVGs in the owned folders that the generator no longer writes (paths under content)."""
    out = []
    for folder in OWNED:
        root = os.path.join(content, "sprites", folder)
        for dirpath, _, files in os.walk(root):
            for name in files:
                if name.endswith(".svg"):
                    rel = os.path.relpath(os.path.join(dirpath, name), content).replace(os.sep, "/")
                    if rel not in wanted:
                        out.append(rel)
    return sorted(out)


def current(path, text):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            return f.read() == text
    except OSError:
        return False


def run(content, check, enums, cosmetic_rows):
    """Writes (or with check, compares) every output; returns (changed, stale, total)."""
    files = outputs(enums, cosmetic_rows)
    changed = []
    for rel in sorted(files):
        full = os.path.join(content, rel)
        if current(full, files[rel]):
            continue
        changed.append(rel)
        if not check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8", newline="\n") as f:
                f.write(files[rel])
    stale = stale_files(content, files)
    if not check:
        for rel in stale:
            os.remove(os.path.join(content, rel))
    return changed, stale, len(files)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the code-drawn SVG pictures and their catalogue.")
    parser.add_argument("--check", action="store_true", help="write nothing; fail naming out-of-date and stale files")
    parser.add_argument("--out", default=DEFAULT_CONTENT, help="content folder to write into (default: the repo's)")
    args = parser.parse_args(argv)

    start = time.monotonic()
    try:
        enums, cosmetic_rows = load_inputs()
        changed, stale, total = run(args.out, args.check, enums, cosmetic_rows)
    except ArtError as e:
        print(f"artgen: {e}", file=sys.stderr)
        return 2
    took = time.monotonic() - start
    if args.check:
        for rel in changed:
            print(f"out of date: {rel}", file=sys.stderr)
        for rel in stale:
            print(f"stale: {rel}", file=sys.stderr)
        if changed or stale:
            print(f"{len(changed)} out of date, {len(stale)} stale of {total} files "
                  "(run tools/artgen/artgen.py)", file=sys.stderr)
            return 1
        print(f"sprites are current ({total} files)")
        return 0
    print(f"{total} files: {len(changed)} written, {len(stale)} stale removed, in {took:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
