"""What to draw and where it goes: reads the game's enumerations and the cosmetic table, checks
that every member has a drawing, and lays out the picture list and the sprite catalogue."""

import json
import re

from . import cosmetics, icons, palette, products, props, rarity, stages, ui
from .svg import Canvas

# Folders under sprites/ whose SVGs this generator owns (stale ones there are removed).
OWNED = ["products", "icons", "rarity", "quality", "stages", "cosmetics", "props", "ui"]
CURRENCIES = ["Gold", "Diamond", "IronKey", "DiamondKey"]
QUALITY_LEVELS = [0] + rarity.QUALITY_LEVELS


class ArtError(Exception):
    """Input the generator cannot draw: a member without a drawing, a malformed table."""


def read_enums(text):
    """{enum name: [member names in order]} from a C++ header's `enum class` blocks."""
    text = re.sub(r"//[^\n]*", "", text)
    enums = {}
    for name, body in re.findall(r"enum\s+class\s+(\w+)\s*(?::\s*[\w:]+)?\s*\{(.*?)\}\s*;", text, re.S):
        names = [re.match(r"\s*(\w*)", piece).group(1) for piece in body.split(",")]
        enums[name] = [n for n in names if n]
    return enums


def read_cosmetics(text):
    """[(id, type, name)] from the cosmetic table's dataList."""
    try:
        rows = json.loads(text)["dataList"]
        return [(int(r["id"]), str(r["type"]), str(r["name"])) for r in rows]
    except (ValueError, KeyError, TypeError) as e:
        raise ArtError(f"cosmetic table: cannot read dataList rows with id, type and name ({e})") from e


def members(enums, name, skip=()):
    if name not in enums:
        raise ArtError(f"enum {name} not found in the enumerations header")
    return [m for m in enums[name] if m not in skip]


def need(table, key, what, where):
    if key not in table:
        raise ArtError(f"{what} has no drawing: add one to {where}")
    return table[key]


class Plan:
    """Every picture (sprite name, width, height, drawing) and the catalogue rows, in order (the
    interface's pictures under ui/ have no rows)."""

    def __init__(self, enums, cosmetic_rows):
        self.pictures = []
        self.catalogue = {}
        product_types = members(enums, "ProductType", skip=("None",))
        merchandise = members(enums, "MerchandiseType")
        kinds = members(enums, "CosmeticType")
        rarities = members(enums, "CosmeticRarity")
        upgrades = members(enums, "ShopUpgradeType")
        rewards = members(enums, "RewardType")

        cat = self.catalogue
        cat["productSprites"] = []
        for p in product_types:
            self.add(f"products/{p}", products.SIZE, products.SIZE,
                     need(products.DRAW, p, f"ProductType.{p}", "artlib/products.py DRAW"))
            cat["productSprites"].append({"productType": p, "productSprite": f"products/{p}"})

        cat["merchandiseSprites"] = []
        for m in merchandise:
            self.add(f"icons/merchandise_{m}", icons.SIZE, icons.SIZE,
                     need(icons.MERCHANDISE, m, f"MerchandiseType.{m}", "artlib/icons.py MERCHANDISE"))
            cat["merchandiseSprites"].append({"merchandiseType": m, "merchandiseTypeSprites": [f"icons/merchandise_{m}"]})

        cat["cosmeticSprites"] = []
        seen = set()
        for cid, kind, name in sorted(cosmetic_rows):
            if cid in seen:
                raise ArtError(f"cosmetic table: id {cid} appears twice")
            seen.add(cid)
            if kind not in kinds:
                raise ArtError(f"cosmetic {cid} ({name!r}) has type {kind!r}, which CosmeticType does not name")
            self.add(f"cosmetics/{cid}", cosmetics.SIZE, cosmetics.SIZE,
                     need(cosmetics.DRAW, name, f"cosmetic {cid} ({name!r})", "artlib/cosmetics.py DRAW"))
            cat["cosmeticSprites"].append({"cosmeticId": cid, "cosmeticSprite": f"cosmetics/{cid}"})

        cat["cosmeticTypeSprites"] = []
        for k in kinds:
            names = [f"icons/cosmetic_{k}", f"icons/cosmetic_{k}_detail"]
            for key, sprite in ((k, names[0]), (k + "_detail", names[1])):
                self.add(sprite, icons.SIZE, icons.SIZE,
                         need(icons.COSMETIC_KINDS, key, f"CosmeticType.{k}", "artlib/icons.py COSMETIC_KINDS"))
            cat["cosmeticTypeSprites"].append({"cosmeticType": k, "cosmeticTypeSprite": names})

        cat["cosmeticRaritySprites"] = []
        for r in rarities:
            need(palette.RARITY, r, f"CosmeticRarity.{r}", "artlib/palette.py RARITY (a colour; rank follows its order)")
            names = []
            for part, (w, h, make) in rarity.PICTURES.items():
                names.append(f"rarity/{r}_{part}")
                self.add(names[-1], w, h, make(r))
            cat["cosmeticRaritySprites"].append({"rarity": r, "cosmeticRaritySprites": names,
                                                 "cosmeticRarityColor": palette.RARITY[r]})

        cat["cosmeticQualitySprites"] = []
        for q in QUALITY_LEVELS:
            sprite = f"quality/{q}" if q else ""
            if q:
                self.add(sprite, rarity.QUALITY_SIZE, rarity.QUALITY_SIZE, rarity.quality(q))
            cat["cosmeticQualitySprites"].append({"qualityLevel": q, "qualitySprite": sprite})

        cat["upgradeSprites"] = []
        for u in upgrades:
            self.add(f"icons/upgrade_{u}", icons.SIZE, icons.SIZE,
                     need(icons.UPGRADES, u, f"ShopUpgradeType.{u}", "artlib/icons.py UPGRADES"))
            cat["upgradeSprites"].append({"type": u, "sprite": f"icons/upgrade_{u}"})

        cat["stageIcons"] = []
        for n in stages.STAGES:
            on, off = f"stages/stage{n}_on", f"stages/stage{n}_off"
            self.add(on, stages.SIZE, stages.SIZE, stages.badge(n, locked=False))
            self.add(off, stages.SIZE, stages.SIZE, stages.badge(n, locked=True))
            cat["stageIcons"].append({"stageId": n, "onSprite": on, "offSprite": off})

        cat["rewardIcons"] = []
        for r in rewards:
            self.add(f"icons/reward_{r}", icons.SIZE, icons.SIZE,
                     need(icons.REWARDS, r, f"RewardType.{r}", "artlib/icons.py REWARDS"))
            cat["rewardIcons"].append({"type": r, "sprite": f"icons/reward_{r}"})

        cat["currencySprites"] = {}
        for cur in CURRENCIES:
            self.add(f"icons/{cur}", icons.SIZE, icons.SIZE, icons.CURRENCIES[cur])
            cat["currencySprites"][cur] = f"icons/{cur}"

        cat["propSprites"] = {}
        for name, (w, h, draw) in props.PROPS.items():
            self.add(f"props/{name}", w, h, draw)
            cat["propSprites"][name] = f"props/{name}"

        # The interface's pictures are named by their path, so the catalogue does not list them.
        for name, (w, h, draw) in ui.PICTURES.items():
            self.add(f"ui/{name}", w, h, draw)

    def add(self, sprite, w, h, draw):
        self.pictures.append((sprite, w, h, draw))


def render(sprite, w, h, draw):
    c = Canvas(w, h)
    draw(c)
    return c.text()


def catalogue_text(cat):
    """The catalogue as JSON: two-space indent, one row per line."""
    lines = ["{"]
    keys = list(cat)
    for i, key in enumerate(keys):
        value = cat[key]
        tail = "," if i < len(keys) - 1 else ""
        if isinstance(value, list):
            lines.append(f"  {json.dumps(key)}: [")
            for j, row in enumerate(value):
                comma = "," if j < len(value) - 1 else ""
                lines.append("    " + json.dumps(row, separators=(", ", ": ")) + comma)
            lines.append("  ]" + tail)
        else:
            lines.append(f"  {json.dumps(key)}: {{")
            items = list(value.items())
            for j, (k, v) in enumerate(items):
                comma = "," if j < len(items) - 1 else ""
                lines.append(f"    {json.dumps(k)}: {json.dumps(v)}{comma}")
            lines.append("  }" + tail)
    lines.append("}")
    return "\n".join(lines) + "\n"


def outputs(enums, cosmetic_rows):
    """{path under the content folder: text} for every file the generator writes."""
    plan = Plan(enums, cosmetic_rows)
    out = {}
    for sprite, w, h, draw in plan.pictures:
        path = f"sprites/{sprite}.svg"
        if path in out:
            raise ArtError(f"two pictures are named {sprite}")
        out[path] = render(sprite, w, h, draw)
    out["Configs/sprite_data_assets.json"] = catalogue_text(plan.catalogue)
    return out
