#!/usr/bin/env python3
"""Writes the balance tables of content/Configs/ from tools/balance/design.py and meta.py.

    python3 tools/balance/generate.py            # rewrite every table
    python3 tools/balance/generate.py --check    # exit 1 when a file on disk differs

The output is deterministic: the same design gives byte-identical files.
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import design  # noqa: E402
import meta  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONFIGS = os.path.join(ROOT, "content", "Configs")

STAR_LEVELS = (10, 25, 50, 75, 100, 150, 250)

# The single-precision factors of the stage 3+ price rule, widened to double.
F_UPGRADE = 1.2000000476837158
F_PRICE = 1.0800000429153442


def next_upgrade(prev, growth):
    """Upgrade price recorded at the next level: the stage 3+ rule with a chosen growth."""
    return max(prev + 1, math.floor(prev * growth))


def next_price(prev, level, growth):
    """Item price at `level` from the price one level below (stars double the step)."""
    if level in STAR_LEVELS:
        return math.floor(2 * prev * growth)
    return max(prev + 1, math.floor(prev * growth))


def price_rows(start_cost, start_upgrade, max_level, cost_growth, price_growth):
    """Explicit rows for levels 1..max_level: costUpgrade and revenue recorded at each level."""
    rows = []
    cost, price = float(start_upgrade), float(start_cost)
    for level in range(1, max_level + 1):
        if level > 1:
            cost = float(next_upgrade(cost, cost_growth))
            price = float(next_price(price, level, price_growth))
        rows.append({"level": level, "costUpgrade": cost, "revenue": price})
    return rows


def reward(kind, value, data=""):
    return {"type": kind, "value": int(value), "data": data}


def sig2(x):
    """Rounds a price to two significant digits (whole numbers below 100)."""
    if x < 100:
        return float(max(1, round(x)))
    digits = len(str(int(x))) - 2
    return float(round(x / 10 ** digits) * 10 ** digits)


def tier_cost(sd, tier):
    """Gold price of a shop upgrade at a tier of the stage's unlock ladder."""
    if isinstance(tier, str):
        return float(tier.lstrip("="))
    return sig2(sd["unlock0"] * sd["unlock_step"] ** (tier - 1) * sd["cost_scale"])


def stage_upgrades(sd):
    """Every shop upgrade of a stage as (cost, type, target, value, name, description)."""
    ups = []
    for (utype, value, tier, name, desc) in sd["upgrades"]:
        ups.append((tier_cost(sd, tier), utype, "None", value, name, desc))
    t_time, t_price = sd.get("product_tiers", (0.35, 0.7))
    for i, (ptype, pname, _t, _s, time_name, price_name) in enumerate(sd["products"]):
        ups.append((tier_cost(sd, i + t_time), "ReduceProductTime", ptype, design.TIME_FACTOR,
                    time_name, pname + " making time x{0}"))
        ups.append((tier_cost(sd, i + t_price), "IncreaseProductCost", ptype, design.PRICE_FACTOR,
                    price_name, pname + " price x{0}"))
    return sorted(ups, key=lambda u: u[0])


def build_stage(sd):
    sid = sd["id"]
    max_level = sd["maxProductLevel"]
    scale = sd["cost_scale"]
    products = []
    for i, (ptype, pname, ptime, stars, _tn, _pn) in enumerate(sd["products"]):
        cost = sig2(sd["price0"] * sd["price_step"] ** i)
        upcost = sig2(cost * sd["upgrade_ratio"] * scale)
        unlock = 0.0 if i == 0 else sig2(sd["unlock0"] * sd["unlock_step"] ** (i - 1) * scale)
        rows = []
        if sid in design.TABLE_CURVES:
            cg, pg = design.TABLE_CURVES[sid]
            rows = price_rows(cost, upcost, max_level, cg, pg)
        products.append({
            "product": ptype,
            "productName": pname,
            "unlockCost": unlock,
            "startCost": cost,
            "startProductionTime": float(ptime),
            "startUpgradeCost": upcost,
            "upgrades": rows,
            "starUnlockSlot": list(stars),
        })
    upgrades = []
    for i, (cost, utype, target, value, name, desc) in enumerate(stage_upgrades(sd)):
        upgrades.append({
            "id": sid * 100 + i + 1,
            "name": name,
            "description": desc,
            "upgradeType": utype,
            "productTarget": target,
            "upgradeValue": float(value),
            "upgradeCost": cost,
        })
    kind, value = sd["expandReward"]
    return {
        "id": sid,
        "name": sd["name"],
        "products": products,
        "upgrades": upgrades,
        "maxProductLevel": max_level,
        "completeLevel": max_level * len(products),
        "orderCountRate": list(design.ORDER_COUNT_RATE),
        "orderTypeCountRate1": list(design.ORDER_TYPE_RATE_1),
        "orderTypeCountRate2": list(design.ORDER_TYPE_RATE_2),
        "orderTypeCountRate3": list(design.ORDER_TYPE_RATE_3),
        "orderTypeCountRate4": list(design.ORDER_TYPE_RATE_4),
        "expandReward": reward(kind, value),
    }


def all_tables():
    """Every table as (path relative to content/Configs, record)."""
    out = [(os.path.join("Stages", "%d.json" % sd["id"]), build_stage(sd)) for sd in design.STAGES]
    out += [
        ("merchandise_config.json", meta.merchandise_table()),
        ("cosmetic_config.json", meta.cosmetic_table()),
        ("store_config.json", meta.store_table()),
        ("worldmap_config.json", meta.worldmap_table()),
        ("tutorial_config.json", meta.tutorial_table()),
        ("tipmultiplier_config.json", meta.tip_table()),
    ]
    return out


def dump(record):
    return json.dumps(record, indent=2, ensure_ascii=False) + "\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only compare with the files on disk")
    args = ap.parse_args()
    stale = []
    for rel, record in all_tables():
        path = os.path.join(CONFIGS, rel)
        text = dump(record)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        if args.check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", os.path.relpath(path, ROOT))
    if stale:
        print("out of date:", ", ".join(stale))
        sys.exit(1)


if __name__ == "__main__":
    main()
