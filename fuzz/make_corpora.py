#!/usr/bin/env python3
"""Writes each fuzz target's starting corpus: the game's own content and saves (in the form the
target reads: a table behind the byte that picks it, a route table behind its graph's size) and
the small hand-made files of fuzz/seeds/<target>/."""
import argparse
import json
import shutil
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

# The byte in front of a table's text picks the table (see FuzzTables.cpp); for a stage it also
# gives the stage's id: 56 + 8 × (id − 1).
TABLES = {
    "merchandise_config.json": 1,
    "cosmetic_config.json": 2,
    "store_config.json": 3,
    "worldmap_config.json": 4,
    "tutorial_config.json": 5,
    "tipmultiplier_config.json": 6,
}


def route_points(table):
    """The size of the smallest graph a route table fits: every index names a point."""
    highest = len(table["AllListData"]) - 1
    for start in table["AllListData"]:
        highest = max(highest, start["FromIndex"])
        for route in start["ListPathData"]:
            highest = max([highest, route["ToIndex"], *route["ListNodeIndex"]])
    return highest + 1


def trimmed_routes(table, starts):
    """The first few start points' routes to points among them: a table of the same shape, small
    enough to be mutated thousands of times a second."""
    kept = {"AllListData": []}
    for start in table["AllListData"][:starts]:
        routes = [r for r in start["ListPathData"] if r["ToIndex"] < starts and max(r["ListNodeIndex"]) < starts]
        kept["AllListData"].append({"FromIndex": start["FromIndex"], "ListPathData": routes})
    return kept


def write(folder, name, data):
    (folder / name).write_bytes(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="the folder that gets one corpus folder per target")
    out = Path(parser.parse_args().out)
    folders = {}
    for target in ("save", "tables", "templates", "routes", "console"):
        folders[target] = out / target
        shutil.rmtree(folders[target], ignore_errors=True)
        folders[target].mkdir(parents=True)
        for seed in sorted((ROOT / "fuzz" / "seeds" / target).glob("*")):
            shutil.copyfile(seed, folders[target] / seed.name)

    for save in sorted((ROOT / "tests" / "fixtures" / "save").glob("*.json")):
        shutil.copyfile(save, folders["save"] / save.name)

    for name, selector in TABLES.items():
        write(folders["tables"], name, bytes([selector]) + (CONTENT / "Configs" / name).read_bytes())
    for stage in sorted((CONTENT / "Configs" / "Stages").glob("*.json")):
        selector = 56 + 8 * (int(stage.stem) - 1)
        write(folders["tables"], "stage" + stage.name, bytes([selector]) + stage.read_bytes())

    for folder in ("Prefabs", "Managers"):
        for template in sorted((CONTENT / folder).glob("*.json")):
            shutil.copyfile(template, folders["templates"] / (folder + "-" + template.name))

    for routes in sorted((CONTENT / "Navigation").glob("*.json")):
        table = json.loads(routes.read_text())
        for starts in (3, 6):
            small = trimmed_routes(table, starts)
            size = route_points(small)
            text = json.dumps(small, separators=(",", ":")).encode()
            write(folders["routes"], f"{routes.stem}-{starts}.json", bytes([size & 0xFF, size >> 8]) + text)


if __name__ == "__main__":
    main()
