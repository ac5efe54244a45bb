#!/usr/bin/env python3
"""The picture generator's own checks: every picture is well-formed SVG of its nominal size
using only the basic elements, the catalogue names exactly the pictures written, output does
not change between runs, --check finds changed and stale files, a member without a drawing is
refused by name, and the pictures rasterise at twice their size.

    python3 tools/artgen/test_artgen.py"""

import copy
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artgen  # noqa: E402
from artlib.catalogue import ArtError, outputs, read_enums  # noqa: E402

SVG_NS = "{http://www.w3.org/2000/svg}"
BASIC = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon", "line", "linearGradient", "stop"}
# nominal size per folder (products 48 px = 0.48 world units, and so on)
SIZES = {"products": (48, 48), "icons": (64, 64), "quality": (32, 32), "stages": (96, 96), "cosmetics": (64, 64)}
RARITY_SIZES = {"icon": (48, 48), "row": (400, 64), "frame": (128, 128)}
PROP_SIZES = {"coin": 40, "coin_stack": 56, "addbox": 80, "addbox_open": 80, "smoke": 48, "star": 32,
              "sparkle": 24, "bubble": 24, "heart": 24, "zzz": 24, "eyes_shut": (28, 10)}

ENUMS, COSMETICS = artgen.load_inputs()
FILES = outputs(ENUMS, COSMETICS)
CATALOGUE = json.loads(FILES["Configs/sprite_data_assets.json"])
PRODUCT_NAMES = [row["productType"] for row in CATALOGUE["productSprites"]]


def nominal(sprite):
    folder, name = sprite.split("/", 1)
    if folder == "rarity":
        return RARITY_SIZES[name.rsplit("_", 1)[1]]
    if folder == "props":
        size = PROP_SIZES[name]
        return size if isinstance(size, tuple) else (size, size)
    return SIZES[folder]


def catalogue_sprites(cat):
    """Every sprite name the catalogue refers to."""
    found = []

    def walk(v):
        if isinstance(v, dict):
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
        elif isinstance(v, str) and "/" in v:
            found.append(v)
    walk(cat)
    return found


def quiet(argv):
    out, err = io.StringIO(), io.StringIO()
    with redirect_stdout(out), redirect_stderr(err):
        code = artgen.main(argv)
    return code, out.getvalue(), err.getvalue()


class Pictures(unittest.TestCase):
    def test_every_picture_is_basic_svg_of_its_nominal_size(self):
        svgs = {p: t for p, t in FILES.items() if p.endswith(".svg")}
        # Every product, and more than that: icons, rarities, stages, cosmetics and props.
        self.assertEqual(len(PRODUCT_NAMES), 63)
        self.assertTrue(all(f"sprites/products/{name}.svg" in svgs for name in PRODUCT_NAMES))
        self.assertGreater(len(svgs), len(PRODUCT_NAMES) + 100)
        for path, text in svgs.items():
            sprite = path[len("sprites/"):-len(".svg")]
            with self.subTest(sprite=sprite):
                root = ET.fromstring(text)
                self.assertEqual(root.tag, SVG_NS + "svg")
                w, h = nominal(sprite)
                self.assertEqual((root.get("width"), root.get("height")), (str(w), str(h)))
                self.assertEqual(root.get("viewBox"), f"0 0 {w} {h}")
                tags = {el.tag[len(SVG_NS):] for el in root.iter()}
                self.assertLessEqual(tags, BASIC)
                self.assertIsNone(re.search(r"\d\.\d{3}", text), "numbers keep at most two decimals")
                self.assertNotIn("NaN", text)
                self.assertNotIn("inf", text.replace("infinity", ""))

    def test_same_bytes_every_run(self):
        again = outputs(copy.deepcopy(ENUMS), list(COSMETICS))
        self.assertEqual(list(again), list(FILES))
        for path in FILES:
            self.assertEqual(again[path], FILES[path], path)


class Catalogue(unittest.TestCase):
    def test_layout_and_names(self):
        self.assertEqual(list(CATALOGUE), [
            "productSprites", "merchandiseSprites", "cosmeticSprites", "cosmeticTypeSprites",
            "cosmeticRaritySprites", "cosmeticQualitySprites", "upgradeSprites", "stageIcons", "rewardIcons",
            "currencySprites", "propSprites"])
        svgs = {p[len("sprites/"):-len(".svg")] for p in FILES if p.endswith(".svg")}
        named = catalogue_sprites(CATALOGUE)
        self.assertEqual(len(named), len(set(named)), "no picture is listed twice")
        self.assertEqual(set(named), svgs, "the catalogue lists exactly the pictures written")

    def test_rows_follow_the_enumerations_and_the_cosmetic_table(self):
        cases = [
            ("productSprites", "productType", [m for m in ENUMS["ProductType"] if m != "None"]),
            ("merchandiseSprites", "merchandiseType", ENUMS["MerchandiseType"]),
            ("cosmeticTypeSprites", "cosmeticType", ENUMS["CosmeticType"]),
            ("cosmeticRaritySprites", "rarity", ENUMS["CosmeticRarity"]),
            ("upgradeSprites", "type", ENUMS["ShopUpgradeType"]),
            ("rewardIcons", "type", ENUMS["RewardType"]),
            ("cosmeticSprites", "cosmeticId", sorted(cid for cid, _, _ in COSMETICS)),
            ("cosmeticQualitySprites", "qualityLevel", [0, 1, 2, 3, 4, 5]),
            ("stageIcons", "stageId", [1, 2, 3, 4, 5, 6, 7]),
        ]
        for key, field, expected in cases:
            with self.subTest(key=key):
                self.assertEqual([row[field] for row in CATALOGUE[key]], expected)
        self.assertEqual(len(CATALOGUE["productSprites"]), 63)
        self.assertEqual(CATALOGUE["cosmeticQualitySprites"][0]["qualitySprite"], "")
        colours = [row["cosmeticRarityColor"] for row in CATALOGUE["cosmeticRaritySprites"]]
        self.assertEqual(len(set(colours)), len(colours))
        for c in colours:
            self.assertRegex(c, r"^#[0-9A-F]{6}$")

    def test_enum_reader(self):
        header = """
        enum class Fruit : int32_t {
            None = 0,   // nothing
            Apple = 1,
            // Pear = 2, retired
            Plum = 3
        };
        enum class Empty : int32_t {};
        """
        self.assertEqual(read_enums(header), {"Fruit": ["None", "Apple", "Plum"], "Empty": []})


class MissingDrawings(unittest.TestCase):
    def test_refused_by_name(self):
        def add(enum, member):
            def change(enums, rows):
                enums[enum] = enums[enum] + [member]
            return change

        def new_cosmetic(enums, rows):
            rows.append((99, "Hat", "Cardboard Box"))

        def unknown_kind(enums, rows):
            rows.append((99, "Shoes", "Straw Hat"))

        def twice(enums, rows):
            rows.append((rows[0][0], rows[0][1], rows[0][2]))

        def no_enum(enums, rows):
            del enums["RewardType"]

        cases = [
            (add("ProductType", "Teapot"), ["ProductType.Teapot", "products.py"]),
            (add("MerchandiseType", "IncreaseLuck"), ["MerchandiseType.IncreaseLuck", "icons.py"]),
            (add("ShopUpgradeType", "AddRobot"), ["ShopUpgradeType.AddRobot", "icons.py"]),
            (add("RewardType", "FreeLunch"), ["RewardType.FreeLunch", "icons.py"]),
            (add("CosmeticType", "Shoes"), ["CosmeticType.Shoes", "icons.py"]),
            (add("CosmeticRarity", "Cosmic"), ["CosmeticRarity.Cosmic", "palette.py"]),
            (new_cosmetic, ["cosmetic 99", "Cardboard Box", "cosmetics.py"]),
            (unknown_kind, ["cosmetic 99", "Shoes"]),
            (twice, ["appears twice"]),
            (no_enum, ["RewardType"]),
        ]
        for change, fragments in cases:
            enums, rows = copy.deepcopy(ENUMS), list(COSMETICS)
            change(enums, rows)
            with self.subTest(fragments=fragments):
                with self.assertRaises(ArtError) as e:
                    outputs(enums, rows)
                for f in fragments:
                    self.assertIn(f, str(e.exception))


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def path(self, rel):
        return os.path.join(self.tmp, rel)

    def test_write_check_and_stale_files(self):
        code, out, _ = quiet(["--out", self.tmp])
        self.assertEqual(code, 0)
        self.assertEqual(len(out.strip().splitlines()), 1, "one summary line")
        self.assertEqual(quiet(["--check", "--out", self.tmp])[:2], (0, f"sprites are current ({len(FILES)} files)\n"))

        with open(self.path("sprites/products/Donut.svg"), "a", encoding="utf-8") as f:
            f.write("<!-- touched -->\n")
        with open(self.path("sprites/icons/old_icon.svg"), "w", encoding="utf-8") as f:
            f.write("<svg/>\n")
        os.makedirs(self.path("sprites/title"))
        with open(self.path("sprites/title/cat.svg"), "w", encoding="utf-8") as f:
            f.write("<svg/>\n")
        before = {}
        for dirpath, _, names in os.walk(self.tmp):
            for n in names:
                p = os.path.join(dirpath, n)
                before[p] = os.path.getmtime(p)

        code, _, err = quiet(["--check", "--out", self.tmp])
        self.assertEqual(code, 1)
        self.assertIn("out of date: sprites/products/Donut.svg", err)
        self.assertIn("stale: sprites/icons/old_icon.svg", err)
        self.assertNotIn("title", err)
        self.assertTrue(os.path.exists(self.path("sprites/icons/old_icon.svg")), "--check writes nothing")
        for p, t in before.items():
            self.assertEqual(os.path.getmtime(p), t, p)

        self.assertEqual(quiet(["--out", self.tmp])[0], 0)
        self.assertFalse(os.path.exists(self.path("sprites/icons/old_icon.svg")))
        self.assertTrue(os.path.exists(self.path("sprites/title/cat.svg")), "other folders are left alone")
        with open(self.path("sprites/products/Donut.svg"), encoding="utf-8") as f:
            self.assertEqual(f.read(), FILES["sprites/products/Donut.svg"])
        self.assertEqual(quiet(["--check", "--out", self.tmp])[0], 0)


@unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert is not installed")
class Rendering(unittest.TestCase):
    SAMPLE = ["products/HPPotion", "products/Pizza", "icons/Gold", "icons/reward_x2Revenue", "rarity/Mystic_row",
              "rarity/Rare_frame", "quality/5", "stages/stage6_off", "cosmetics/1", "props/addbox_open",
              "props/zzz"]

    def test_twice_the_nominal_size(self):
        with tempfile.TemporaryDirectory() as tmp:
            for sprite in self.SAMPLE:
                with self.subTest(sprite=sprite):
                    svg = os.path.join(tmp, "in.svg")
                    png = os.path.join(tmp, "out.png")
                    with open(svg, "w", encoding="utf-8") as f:
                        f.write(FILES[f"sprites/{sprite}.svg"])
                    subprocess.run(["rsvg-convert", "-z", "2", "-o", png, svg], check=True, capture_output=True)
                    with open(png, "rb") as f:
                        head = f.read(24)
                    self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
                    w, h = struct.unpack(">II", head[16:24])
                    nw, nh = nominal(sprite)
                    self.assertEqual((w, h), (2 * nw, 2 * nh))


if __name__ == "__main__":
    unittest.main()
