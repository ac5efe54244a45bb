#!/usr/bin/env python3
"""The picture generator's own checks: every picture is well-formed SVG of its nominal size
using only the basic elements, the catalogue names exactly the pictures written outside ui/,
output does not change between runs, --check finds changed and stale files, a member without a
drawing is refused by name, the pictures rasterise at twice their size, the stretchable
interface pictures are uniform between their borders, the tutorial's frame is clear inside and its
paw points down, and the map's road only climbs.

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
import zlib
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artgen  # noqa: E402
from artlib import ui, ui_scenes  # noqa: E402
from artlib.catalogue import ArtError, outputs, read_enums  # noqa: E402

SVG_NS = "{http://www.w3.org/2000/svg}"
BASIC = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon", "line", "linearGradient", "stop"}
# nominal size per folder (products 48 px = 0.48 world units, and so on)
SIZES = {"products": (48, 48), "icons": (64, 64), "quality": (32, 32), "stages": (96, 96), "cosmetics": (64, 64)}
RARITY_SIZES = {"icon": (48, 48), "row": (400, 64), "frame": (128, 128)}
# The interface pictures the game's code names, with their sizes in reference px.
UI_SIZES = {
    "panel": (160, 160), "panel_header": (160, 96), "popup": (128, 128), "popup_tail": (48, 48),
    "row": (128, 128), "slot": (96, 96), "counter": (200, 72), "input": (128, 72), "tag": (64, 64),
    **{f"btn_{colour}{state}": (160, 112) for colour in ("green", "orange", "blue")
       for state in ("", "_pressed", "_disabled")},
    "round": (144, 144), "round_pressed": (144, 144), "round_disabled": (144, 144),
    "close": (88, 88), "close_pressed": (88, 88), "back": (88, 88),
    **{f"icon_{name}": (96, 96) for name in ("upgrade", "merchandise", "cosmetic", "next_stage", "store", "settings",
                                             "marketing", "instant_gold", "buff", "daily_pack", "starter_pack",
                                             "cheat")},
    "icon_piggy": (128, 128), "icon_lock": (48, 48), "icon_clock": (48, 48), "icon_coin_small": (40, 40),
    "icon_time": (40, 40), "icon_gem_small": (40, 40),
    "arrow_up": (56, 64), "arrow_next": (64, 64), "badge": (40, 40),
    "bar_bg": (200, 48), "bar_fill": (200, 48), "bar_fill_gold": (200, 48), "star_on": (48, 48), "star_off": (48, 48),
    "map_bg": (1080, 1920), "map_path": (1080, 1920), "map_marker": (72, 96), "map_bubble": (120, 72),
    "map_node_ring": (160, 160), "loading_bg": (1080, 1920), "glow": (192, 192), "ribbon": (480, 120),
    "divider": (400, 12), "tutorial_frame": (160, 160), "tutorial_pointer": (128, 128),
}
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
    if folder == "ui":
        return UI_SIZES[name]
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
        interface = {s for s in svgs if s.startswith("ui/")}
        self.assertEqual(interface, {f"ui/{name}" for name in UI_SIZES}, "the interface pictures the code names")
        self.assertEqual(set(named), svgs - interface,
                         "the catalogue lists exactly the pictures written, the interface's excepted")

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
              "props/zzz", "ui/btn_green_pressed", "ui/map_path", "ui/icon_piggy"]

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



def read_png(path):
    """(width, height, rows of pixel tuples) of an 8-bit RGB or RGBA, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, w, n = 8, b"", 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "8-bit RGB or RGBA expected"
            n = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), w * n, [], bytearray(w * n)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b = prev[i]
            c = prev[i - n] if i >= n else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * n:x * n + n]) for x in range(w)])
        prev = line
    return w, h, rows


def rasterise(sprite, zoom, tmp):
    svg, png = os.path.join(tmp, "in.svg"), os.path.join(tmp, "out.png")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(FILES[f"sprites/{sprite}.svg"])
    subprocess.run(["rsvg-convert", "-z", str(zoom), "-o", png, svg], check=True, capture_output=True)
    return read_png(png)


def differs(p, q, tolerance=2):
    return any(abs(a - b) > tolerance for a, b in zip(p, q))


@unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert is not installed")
class NineSlice(unittest.TestCase):
    """Between its borders a stretchable picture repeats one column (across) and one row (down),
    so the game can stretch it to any size without smearing a shape."""

    def test_the_middle_bands_are_uniform(self):
        self.assertEqual(set(ui.BORDERS) - set(UI_SIZES), set())
        with tempfile.TemporaryDirectory() as tmp:
            for name, (left, top, right, bottom) in ui.BORDERS.items():
                with self.subTest(name=name):
                    w, h, px = rasterise(f"ui/{name}", 2, tmp)
                    # one pixel in from each border: the seam pixel itself may carry the end of a curve
                    x0, x1, y0, y1 = 2 * left + 1, w - 2 * right - 1, 2 * top + 1, h - 2 * bottom - 1
                    self.assertLess(x0, x1)
                    for y in range(h):
                        bad = [x for x in range(x0, x1) if differs(px[y][x], px[y][x0])]
                        self.assertEqual(bad[:1], [], f"row {y} changes across the stretched middle")
                    if top or bottom:
                        self.assertLess(y0, y1)
                        for x in range(w):
                            bad = [y for y in range(y0, y1) if differs(px[y][x], px[y0][x])]
                            self.assertEqual(bad[:1], [], f"column {x} changes down the stretched middle")

    def test_the_check_finds_a_motif_in_the_middle(self):
        name = "ui/panel"
        spoilt = FILES[f"sprites/{name}.svg"].replace("</svg>", '<circle cx="80" cy="80" r="6" fill="#000000"/>\n</svg>')
        with tempfile.TemporaryDirectory() as tmp:
            svg, png = os.path.join(tmp, "in.svg"), os.path.join(tmp, "out.png")
            with open(svg, "w", encoding="utf-8") as f:
                f.write(spoilt)
            subprocess.run(["rsvg-convert", "-z", "2", "-o", png, svg], check=True, capture_output=True)
            w, _, px = read_png(png)
            self.assertTrue(any(differs(px[160][x], px[160][97]) for x in range(97, w - 97)))

    def test_the_popup_tail_points_left_and_joins_on_the_right(self):
        with tempfile.TemporaryDirectory() as tmp:
            w, h, px = rasterise("ui/popup_tail", 2, tmp)
        right = [y for y in range(h) if px[y][w - 1][3] == 255]
        left = [y for y in range(h) if px[y][w // 8][3] > 0]
        self.assertGreater(len(right), h // 2, "the wide side runs to the right edge, under the popup")
        self.assertTrue(0 < len(left) < h // 4, "the point is at the left")


@unittest.skipUnless(shutil.which("rsvg-convert"), "rsvg-convert is not installed")
class TutorialHighlight(unittest.TestCase):
    def test_the_frame_leaves_its_middle_clear(self):
        left, top, right, bottom = ui.BORDERS["tutorial_frame"]
        with tempfile.TemporaryDirectory() as tmp:
            w, h, px = rasterise("ui/tutorial_frame", 2, tmp)
        middle = [px[y][x][3] for y in range(2 * top, h - 2 * bottom) for x in range(2 * left, w - 2 * right)]
        self.assertEqual(max(middle), 0, "what the frame highlights shows through")
        across = [p[3] for p in px[h // 2][:2 * left]]
        self.assertEqual(max(across), 255, "the outline is solid")
        self.assertGreater(across[2], 0, "the glow reaches out beyond the outline")

    def test_the_paw_presses_down_at_the_bottom_middle(self):
        with tempfile.TemporaryDirectory() as tmp:
            w, h, px = rasterise("ui/tutorial_pointer", 2, tmp)
        widths = [sum(p[3] > 128 for p in px[y]) for y in range(h)]
        lowest = max(y for y in range(h) if widths[y])
        xs = [x for x in range(w) if px[lowest][x][3] > 128]
        self.assertGreater(widths.index(max(widths)), h // 2, "the paw, its widest part, is below the forearm")
        self.assertGreater(lowest, h * 15 // 16, "the toes reach the bottom edge")
        self.assertLess(abs((xs[0] + xs[-1]) / 2 - w / 2), w / 16, "the tip is in the middle")


class MapRoad(unittest.TestCase):
    def test_the_road_climbs_through_every_stage_spot(self):
        pts = ui_scenes.route_points()
        self.assertEqual(pts[0], ui_scenes.STAGE_SPOTS[0])
        self.assertEqual(pts[-1], ui_scenes.STAGE_SPOTS[-1])
        for spot in ui_scenes.STAGE_SPOTS:
            self.assertLess(min(abs(x - spot[0]) + abs(y - spot[1]) for x, y in pts), 1e-6, spot)
        for (_, ya), (_, yb) in zip(pts, pts[1:]):
            self.assertLess(yb, ya, "every step goes up the screen")
        for x, y in pts:
            self.assertTrue(40 <= x <= 1040 and 40 <= y <= 1880, (x, y))

    def test_road_dots_are_evenly_spaced(self):
        line = [(0, 0), (10, 0), (10, 25)]
        cases = [(5, [(0, 0), (5, 0), (10, 0), (10, 5), (10, 10), (10, 15), (10, 20), (10, 25)]),
                 (12, [(0, 0), (10, 2), (10, 14)])]
        for step, expected in cases:
            got = ui_scenes.evenly(line, step)
            self.assertEqual(len(got), len(expected), step)
            for p, q in zip(got, expected):
                self.assertAlmostEqual(p[0], q[0])
                self.assertAlmostEqual(p[1], q[1])


if __name__ == "__main__":
    unittest.main()
