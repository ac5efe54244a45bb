#!/usr/bin/env python3
"""Checks the balance tables under content/Configs/ against the rules the game relies on.

    python3 tools/balance/check.py      # prints every broken rule; exit status 1 if any

It reads the JSON files (not design.py), so it also catches hand edits.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONFIGS = os.path.join(ROOT, "content", "Configs")

PRODUCT_TYPES = [
    "None", "HPPotion", "MPPotion", "Scroll", "CurePotion", "Glove", "IronSword", "Shield", "Armor",
    "MedHPPotion", "Paper", "HighHpPotion", "HighMpPotion", "Blade", "Book", "Rune",
    "StaminaPotion", "Axe", "Cape", "Helmet", "HolyWater", "Ring", "LuHpPotion", "LuMpPotion",
    "ExpBlade", "ExpShield", "RareScroll", "ExpBook", "RareRune", "WitchHat", "Wand", "Necklace",
    "Cupcake", "Donut", "Coffee", "MilkShake", "Burger", "Submarine", "BubbleTea", "Cookies",
    "Choux", "Flan", "Capuchino", "Bagel", "Twist", "FruitPie", "Croissant", "Taiyaki", "Matcha",
    "Takoyaki", "Dango", "Dorayaki", "Mochi", "Okonomiyaki", "IceCream", "Custard", "Pretzel",
    "FruitSandwich", "HotDog", "Macarons", "RollCake", "Waffle", "PanCake", "Pizza"]
SHOP_UPGRADES = ["AddCustomer", "AddEmployee", "AddChef", "AddCasher", "ReduceProductTime",
                 "IncreaseProductCost", "IncreaseEmployeeSpeed", "IncreaseChefSpeed",
                 "IncreaseCasherSpeed", "IncreaseAllProductCost"]
MERCHANDISE = ["IncreaseTipRate", "IncreaseDiamondRewardRate", "IncreaseGoldBuffRate",
               "IncreaseGoldOffline", "IncreaseTip", "IncreaseOfflineTime", "IncreaseBuffTime",
               "IncreaseCustomerSpeed", "IncreaseGoldReward"]
CURRENCIES = ["Gold", "Diamond", "IronKey", "DiamondKey", "AdsReward", "Money"]
REWARDS = ["OpenWoodenBox", "OpenIronBox", "OpenDiamondBox", "RemoveAds", "x2RevenueForever",
           "Diamond", "IronKey", "DiamondKey", "Cosmetic", "x2Revenue", "x5Revenue", "x4hRevenue",
           "AdsRewardRevenue"]
STORE_ITEMS = ["None", "CosmeticBox", "x2RevenuePack", "RemoveAdsPack", "StarterPack",
               "ClosetPack", "EpicPack", "DailyPack", "PiggyBank"]
COSMETIC_TYPES = ["Hat", "Clothes", "Utensil"]
RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mystic"]
ABILITIES = ["IncreaseMainProductionSpeed", "IncreaseCasherProductionSpeed",
             "IncreaseEmployeeMoveSpeed", "IncreaseRevenue", "IncreaseMainMoveSpeed",
             "ReduceShopUpgrade", "ReduceItemUpgrade", "IncreaseChefMoveSpeed",
             "IncreaseEmployeeProductionSpeed", "IncreaseMainPerfectDishRate",
             "IncreaseChefProductionSpeed", "IncreaseEmployeePerfectDishRate",
             "IncreaseMainInstaCompleteDishRate", "IncreaseExtremelyGenerousTipRate",
             "IncreaseCasherMoveSpeed", "IncreaseCasherCharge"]
# abilities whose attributes only the statistics panel shows
UNREAD_ABILITIES = {"IncreaseRevenue", "IncreaseMainPerfectDishRate",
                    "IncreaseEmployeePerfectDishRate", "IncreaseExtremelyGenerousTipRate",
                    "IncreaseCasherCharge"}
TUTORIAL_TYPES = ["CameraFocus", "ObjectInteraction", "UIInteraction"]
STAR_LEVELS = (10, 25, 50, 75, 100, 150, 250)
# quality rows the merge ladder reaches, per rarity
LADDER_QUALITIES = {"Common": 1, "Uncommon": 1, "Rare": 1, "Epic": 3, "Legendary": 4, "Mystic": 1}
# step numbers the game code triggers or chains through
TUTORIAL_STEPS = list(range(1001, 1023))
STAGE6_PRODUCTS = ["Taiyaki", "Matcha", "Takoyaki", "Dango", "Dorayaki", "Mochi", "Okonomiyaki"]

RECORD_KEYS = {
    "stage": ["id", "name", "products", "upgrades", "maxProductLevel", "completeLevel",
              "orderCountRate", "orderTypeCountRate1", "orderTypeCountRate2",
              "orderTypeCountRate3", "orderTypeCountRate4", "expandReward"],
    "product": ["product", "productName", "unlockCost", "startCost", "startProductionTime",
                "startUpgradeCost", "upgrades", "starUnlockSlot"],
    "row": ["level", "costUpgrade", "revenue"],
    "upgrade": ["id", "name", "description", "upgradeType", "productTarget", "upgradeValue",
                "upgradeCost"],
    "reward": ["type", "value", "data"],
    "merchandise": ["id", "type", "description", "baseValue", "upgradeValue", "costType",
                    "costValue"],
    "cosmetic": ["id", "type", "name", "rare_ability", "epic_ability", "legendary_ability",
                 "mystic_ability"],
    "ability": ["ability", "rarity", "description", "value"],
    "income": ["rarity", "qualities"],
    "quality": ["max_level", "base_value", "levelup_value", "levelup_cost", "levelup_costtype"],
    "store": ["suitcase", "special", "pig_bank", "booster", "gems", "rates"],
    "entry": ["product_id", "name", "type", "cost_type", "cost_value", "discount", "rewards"],
    "rate": ["common", "uncommon", "rare", "epic"],
    "map": ["mapId", "stages"],
    "node": ["id", "positionX", "positionY"],
    "tutorial": ["id", "nextId", "type", "stageId", "setParent", "param", "toHomeScreen"],
    "tip": ["time", "multiplier"],
}

errors = []


def fail(where, text):
    errors.append("%s: %s" % (where, text))


def keys(where, record, kind):
    want = RECORD_KEYS[kind]
    if not isinstance(record, dict):
        fail(where, "not an object")
        return False
    if list(record.keys()) != want:
        fail(where, "fields %s, expected %s" % (list(record.keys()), want))
        return False
    return True


def number(where, v, integer=False):
    ok = isinstance(v, int) if integer else isinstance(v, (int, float))
    if not ok or isinstance(v, bool):
        fail(where, "%r is not %s" % (v, "an integer" if integer else "a number"))
        return False
    return True


def enum(where, v, names):
    if v not in names:
        fail(where, "%r is not one of the enumeration's names" % (v,))
        return False
    return True


def thresholds(where, values):
    if any(not isinstance(v, int) or not 0 <= v <= 100 for v in values):
        fail(where, "thresholds must be whole percents from 0 to 100: %s" % values)
    if values != sorted(values):
        fail(where, "thresholds must ascend: %s" % values)


def load(rel):
    with open(os.path.join(CONFIGS, rel), encoding="utf-8") as f:
        return json.load(f)


def check_reward(where, r, cosmetics):
    if not keys(where, r, "reward"):
        return
    enum(where + ".type", r["type"], REWARDS)
    number(where + ".value", r["value"], integer=True)
    if r["type"] == "Cosmetic":
        parts = r["data"].split("|")
        if len(parts) != 3:
            fail(where, "cosmetic data must be id|Rarity|quality, got %r" % r["data"])
            return
        cid, rarity, quality = parts
        if not cid.isdigit() or int(cid) not in cosmetics:
            fail(where, "no cosmetic with id %r" % cid)
        if rarity.capitalize() not in RARITIES:
            fail(where, "unknown rarity %r" % rarity)
        elif not quality.isdigit() or int(quality) >= LADDER_QUALITIES[rarity.capitalize()]:
            fail(where, "no income row for %s quality %r" % (rarity, quality))


def check_stage(sid, longest):
    where = "Stages/%d" % sid
    st = load("Stages/%d.json" % sid)
    if not keys(where, st, "stage"):
        return
    if st["id"] != sid:
        fail(where, "id %r" % st["id"])
    products = st["products"]
    n = len(products)
    if not 4 <= n <= 8:
        fail(where, "%d products, expected 4 to 8" % n)
    max_level = st["maxProductLevel"]
    if max_level not in STAR_LEVELS:
        fail(where, "maxProductLevel %d is not a star level" % max_level)
    if st["completeLevel"] != n * max_level:
        fail(where, "completeLevel %d != products x maxProductLevel" % st["completeLevel"])
    types = []
    for i, p in enumerate(products):
        pw = "%s.products[%d]" % (where, i)
        if not keys(pw, p, "product"):
            continue
        enum(pw + ".product", p["product"], PRODUCT_TYPES[1:])
        types.append(p["product"])
        index = PRODUCT_TYPES.index(p["product"]) if p["product"] in PRODUCT_TYPES else 0
        if sid <= 4 and not 1 <= index <= 31:
            fail(pw, "stages 1-4 sell shop goods, not %s" % p["product"])
        if sid >= 5 and not 32 <= index <= 63:
            fail(pw, "stages 5-7 sell food and drinks, not %s" % p["product"])
        for f in ("unlockCost", "startCost", "startProductionTime", "startUpgradeCost"):
            number(pw + "." + f, p[f])
        if i == 0 and p["unlockCost"] != 0:
            fail(pw, "the first product must unlock for free (a stage starts with 2 gold)")
        if i > 0 and p["unlockCost"] <= products[i - 1]["unlockCost"]:
            fail(pw, "unlock costs must ascend")
        if not 1 <= p["startProductionTime"] <= 8:
            fail(pw, "production time %s outside 1-8 s" % p["startProductionTime"])
        longest[0] = max(longest[0], p["startProductionTime"])
        stars = p["starUnlockSlot"]
        if stars != list(range(1, len(stars) + 1)):
            fail(pw, "starUnlockSlot must hold consecutive star counts from 1: %s" % stars)
        rows = p["upgrades"]
        if sid <= 2:
            if [r.get("level") for r in rows] != list(range(1, max_level + 1)):
                fail(pw, "needs one price row per level 1..%d" % max_level)
                continue
            for r in rows:
                keys(pw + ".upgrades", r, "row")
            if rows[0]["revenue"] != p["startCost"] or rows[0]["costUpgrade"] != p["startUpgradeCost"]:
                fail(pw, "row 1 must repeat startCost and startUpgradeCost")
            for a, b in zip(rows, rows[1:]):
                if b["costUpgrade"] <= a["costUpgrade"] or b["revenue"] <= a["revenue"]:
                    fail(pw, "prices must grow at level %d" % b["level"])
                    break
                if b["revenue"] != int(b["revenue"]) or b["costUpgrade"] != int(b["costUpgrade"]):
                    fail(pw, "prices must be whole numbers at level %d" % b["level"])
                    break
                step = b["revenue"] / a["revenue"]
                if b["level"] in STAR_LEVELS and not 1.8 <= step <= 2.5:
                    fail(pw, "price should about double at star level %d (x%.2f)" % (b["level"], step))
                if b["level"] not in STAR_LEVELS and step > 1.6:
                    fail(pw, "price jumps x%.2f at level %d" % (step, b["level"]))
        elif rows:
            fail(pw, "stages 3+ use the price formulas; upgrades rows must be empty")
    if len(set(types)) != len(types):
        fail(where, "a product is listed twice")
    if sid == 6 and sorted(types) != sorted(STAGE6_PRODUCTS):
        fail(where, "stage 6 sells exactly %s" % STAGE6_PRODUCTS)
    if sid == 6 and types and types[0] != "Taiyaki":
        fail(where, "the cargo stage's first product is Taiyaki")
    if sid == 7 and "Pizza" not in types:
        fail(where, "stage 7 sells Pizza")

    ups = st["upgrades"]
    ids = [u.get("id") for u in ups]
    if len(set(ids)) != len(ids):
        fail(where, "upgrade ids repeat")
    kinds = set()
    for i, u in enumerate(ups):
        uw = "%s.upgrades[%d]" % (where, i)
        if not keys(uw, u, "upgrade"):
            continue
        enum(uw + ".upgradeType", u["upgradeType"], SHOP_UPGRADES)
        enum(uw + ".productTarget", u["productTarget"], PRODUCT_TYPES)
        number(uw + ".id", u["id"], integer=True)
        number(uw + ".upgradeValue", u["upgradeValue"])
        number(uw + ".upgradeCost", u["upgradeCost"])
        kinds.add(u["upgradeType"])
        per_product = u["upgradeType"] in ("ReduceProductTime", "IncreaseProductCost")
        if per_product and u["productTarget"] not in types:
            fail(uw, "targets %s, which the stage does not sell" % u["productTarget"])
        if not per_product and u["productTarget"] != "None":
            fail(uw, "a shop-wide upgrade targets None")
        if "{0}" not in u["description"]:
            fail(uw, "description has no {0}")
        v = u["upgradeValue"]
        if u["upgradeType"] == "ReduceProductTime" and not 0 < v < 1:
            fail(uw, "a time factor must lie between 0 and 1")
        if u["upgradeType"] in ("IncreaseProductCost", "IncreaseAllProductCost") and (v < 2 or v != int(v)):
            fail(uw, "price factors are whole numbers of at least 2 (they are truncated)")
        if u["upgradeType"].endswith("Speed") and v <= 1:
            fail(uw, "a speed factor must exceed 1")
    costs = [u["upgradeCost"] for u in ups]
    if costs != sorted(costs):
        fail(where, "upgrades must be listed by ascending cost (the first one is the next one)")
    if sid == 1 and costs and costs[0] > 5:
        fail(where, "the first stage 1 upgrade must cost at most 5 gold (tutorial step 1007)")
    for p in types:
        for kind in ("ReduceProductTime", "IncreaseProductCost"):
            if not any(u["upgradeType"] == kind and u["productTarget"] == p for u in ups):
                fail(where, "no %s for %s" % (kind, p))
    staff = {"AddEmployee", "IncreaseEmployeeSpeed"} if sid <= 4 else \
        {"AddChef", "AddCasher", "IncreaseChefSpeed", "IncreaseCasherSpeed"}
    other = {"AddEmployee", "IncreaseEmployeeSpeed"} if sid > 4 else \
        {"AddChef", "AddCasher", "IncreaseChefSpeed", "IncreaseCasherSpeed"}
    for need in {"AddCustomer", "IncreaseAllProductCost"} | staff:
        if need not in kinds:
            fail(where, "no %s upgrade" % need)
    for bad in kinds & other:
        fail(where, "%s has no effect on this stage" % bad)

    thresholds(where + ".orderCountRate", st["orderCountRate"])
    for k in range(1, 5):
        rate = st["orderTypeCountRate%d" % k]
        thresholds(where + ".orderTypeCountRate%d" % k, rate)
        allowed = k - 1 if k < 4 else n - 1
        if len(rate) > allowed:
            fail(where, "orderTypeCountRate%d has %d entries; at most %d" % (k, len(rate), allowed))
    check_reward(where + ".expandReward", st["expandReward"], COSMETIC_IDS)
    return kinds


def check_meta(longest):
    m = load("merchandise_config.json")
    rows = m.get("dataList", [])
    if [r.get("type") for r in rows if isinstance(r, dict)].count(None) or len(rows) != 9:
        fail("merchandise", "needs nine rows")
    seen = set()
    for i, r in enumerate(rows):
        w = "merchandise[%d]" % i
        if not keys(w, r, "merchandise"):
            continue
        enum(w + ".type", r["type"], MERCHANDISE)
        enum(w + ".costType", r["costType"], CURRENCIES)
        number(w + ".costValue", r["costValue"], integer=True)
        seen.add(r["type"])
        if "{0}" not in r["description"]:
            fail(w, "description has no {0}")
        top = r["baseValue"] + r["upgradeValue"] * 19
        if r["type"] in ("IncreaseTipRate", "IncreaseDiamondRewardRate") and not 0 < top < 1:
            fail(w, "a chance must stay below 1 at level 20")
    if seen != set(MERCHANDISE):
        fail("merchandise", "missing %s" % sorted(set(MERCHANDISE) - seen))
    if rows and rows[0].get("type") != "IncreaseTipRate":
        fail("merchandise", "the first row (bought in the tutorial) should be IncreaseTipRate")
    ids = [r.get("id") for r in rows]
    if len(set(ids)) != len(ids):
        fail("merchandise", "ids repeat")

    c = load("cosmetic_config.json")
    if list(c.keys()) != ["dataList", "incomes"]:
        fail("cosmetic", "fields %s" % list(c.keys()))
    rows = c["dataList"]
    if len(rows) < 30:
        fail("cosmetic", "only %d kinds" % len(rows))
    for t in COSMETIC_TYPES:
        if sum(1 for r in rows if r.get("type") == t) < 8:
            fail("cosmetic", "fewer than 8 kinds of %s" % t)
    ids = [r.get("id") for r in rows]
    if len(set(ids)) != len(ids):
        fail("cosmetic", "ids repeat")
    tiers = ("rare_ability", "epic_ability", "legendary_ability", "mystic_ability")
    for i, r in enumerate(rows):
        w = "cosmetic[%d]" % i
        if not keys(w, r, "cosmetic"):
            continue
        enum(w + ".type", r["type"], COSMETIC_TYPES)
        values = []
        for tier, rarity in zip(tiers, ("Rare", "Epic", "Legendary", "Mystic")):
            a = r[tier]
            aw = "%s.%s" % (w, tier)
            if not keys(aw, a, "ability"):
                continue
            enum(aw, a["ability"], ABILITIES)
            if a["rarity"] != rarity:
                fail(aw, "rarity %r, expected %s" % (a["rarity"], rarity))
            if "{0}" not in a["description"]:
                fail(aw, "description has no {0}")
            values.append(a["value"])
        if values != sorted(values) or len(set(values)) != len(values):
            fail(w, "ability values must grow with rarity: %s" % values)
        abilities = [r[t]["ability"] for t in tiers if isinstance(r.get(t), dict)]
        if len(set(abilities)) != len(abilities):
            fail(w, "an ability repeats within the row")
        if sum(1 for a in abilities if a not in UNREAD_ABILITIES) < 3:
            fail(w, "fewer than three abilities that the shop reads")
    incomes = {inc.get("rarity"): inc for inc in c["incomes"]}
    for rarity in RARITIES:
        inc = incomes.get(rarity)
        if inc is None:
            fail("cosmetic.incomes", "no row for %s" % rarity)
            continue
        keys("cosmetic.incomes." + rarity, inc, "income")
        q = inc["qualities"]
        if len(q) < LADDER_QUALITIES[rarity]:
            fail("cosmetic.incomes." + rarity, "needs %d quality rows" % LADDER_QUALITIES[rarity])
        for j, row in enumerate(q):
            qw = "cosmetic.incomes.%s[%d]" % (rarity, j)
            if keys(qw, row, "quality"):
                enum(qw, row["levelup_costtype"], CURRENCIES)
                if row["max_level"] < 1 or row["levelup_cost"] < 1:
                    fail(qw, "max_level and levelup_cost must be positive")
    # income grows along the merge ladder
    ladder = [("Common", 0), ("Uncommon", 0), ("Rare", 0), ("Epic", 0), ("Epic", 1), ("Epic", 2),
              ("Legendary", 0), ("Legendary", 1), ("Legendary", 2), ("Legendary", 3), ("Mystic", 0)]
    base = [incomes[r]["qualities"][q]["base_value"] for r, q in ladder
            if r in incomes and q < len(incomes[r]["qualities"])]
    if base != sorted(base):
        fail("cosmetic.incomes", "income must grow along the merge ladder")

    s = load("store_config.json")
    if not keys("store", s, "store"):
        return
    entries = s["suitcase"] + s["special"] + [s["pig_bank"]] + s["booster"] + s["gems"]
    pids = []
    for e in entries:
        w = "store.%s" % e.get("product_id")
        if not keys(w, e, "entry"):
            continue
        pids.append(e["product_id"])
        enum(w + ".type", e["type"], STORE_ITEMS)
        enum(w + ".cost_type", e["cost_type"], CURRENCIES)
        number(w + ".discount", e["discount"])
        if not e["rewards"]:
            fail(w, "no rewards")
        for j, r in enumerate(e["rewards"]):
            check_reward("%s.rewards[%d]" % (w, j), r, COSMETIC_IDS)
        if e["cost_type"] == "Diamond" and not e["cost_value"].isdigit():
            fail(w, "a diamond price is a whole number: %r" % e["cost_value"])
        if e["cost_type"] == "Money":
            try:
                float(e["cost_value"])
            except ValueError:
                fail(w, "a money price is a number text: %r" % e["cost_value"])
    if len(set(pids)) != len(pids):
        fail("store", "product ids repeat")
    if [e["product_id"] for e in s["suitcase"]] != ["travel_suitcase", "vintage_suitcase",
                                                   "luxury_suitcase"]:
        fail("store.suitcase", "must be travel, vintage and luxury suitcases in that order")
    box = {"travel_suitcase": "OpenWoodenBox", "vintage_suitcase": "OpenIronBox",
           "luxury_suitcase": "OpenDiamondBox"}
    for e in s["suitcase"]:
        if e["type"] != "CosmeticBox" or e["rewards"][0]["type"] != box.get(e["product_id"]):
            fail("store." + e["product_id"], "a suitcase is a CosmeticBox opening its own box")
    types = {e["type"] for e in entries}
    for t in STORE_ITEMS[1:]:
        if t not in types:
            fail("store", "no entry of type %s" % t)
    pig = s["pig_bank"]
    if pig["type"] != "PiggyBank" or pig["rewards"][0]["value"] < 400:
        fail("store.pig_bank", "a PiggyBank whose first reward value (capacity) is at least 400")
    booster_rewards = {e["rewards"][0]["type"] for e in s["booster"]}
    for need in ("x2Revenue", "x5Revenue", "x4hRevenue"):
        if need not in booster_rewards:
            fail("store.booster", "no %s booster" % need)
    for e in s["booster"]:
        if e["cost_type"] != "Diamond":
            fail("store." + e["product_id"], "boosters are bought with diamonds")
    for e in s["gems"]:
        if e["cost_type"] != "Money" or e["type"] != "None" or e["rewards"][0]["type"] != "Diamond":
            fail("store." + e["product_id"], "a gem pack is a None entry for Money giving diamonds")
    if len(s["rates"]) < 3:
        fail("store.rates", "needs the wooden, iron and diamond rows")
    for j, r in enumerate(s["rates"]):
        w = "store.rates[%d]" % j
        if keys(w, r, "rate") and not 0 < r["common"] < r["uncommon"] < r["rare"] < r["epic"] <= 100:
            fail(w, "cumulative bounds must ascend to at most 100: %s" % r)

    wm = load("worldmap_config.json")
    nodes = [node for m in wm["dataList"] for node in m["stages"]]
    for m in wm["dataList"]:
        keys("worldmap", m, "map")
        for node in m["stages"]:
            keys("worldmap.node", node, "node")
            # A node (190 units square, its name below) stays inside the 1080 x 1920 map.
            if abs(node["positionX"]) > 540 - 170 or abs(node["positionY"]) > 960 - 160:
                fail("worldmap", "node %s outside the 1080 x 1920 frame" % node["id"])
    if sorted(n["id"] for n in nodes) != list(range(1, 8)):
        fail("worldmap", "needs one node for each stage 1..7")

    tut = load("tutorial_config.json")["dataList"]
    ids = [t.get("id") for t in tut]
    if len(set(ids)) != len(ids):
        fail("tutorial", "ids repeat")
    if sorted(ids) != TUTORIAL_STEPS:
        fail("tutorial", "needs exactly the steps 1001..1022")
    by_id = {t["id"]: t for t in tut}
    step, visited = 1001, set()
    while step in by_id and step not in visited:
        visited.add(step)
        step = by_id[step]["nextId"]
    if visited != set(ids):
        fail("tutorial", "the nextId chain from 1001 misses %s" % sorted(set(ids) - visited))
    if step in by_id or step < 1022:
        fail("tutorial", "the chain must end on a step number above 1022 without a row")
    for t in tut:
        w = "tutorial.%s" % t.get("id")
        if not keys(w, t, "tutorial"):
            continue
        enum(w + ".type", t["type"], TUTORIAL_TYPES)
        if not 1 <= t["stageId"] <= 7:
            fail(w, "stageId %r" % t["stageId"])
        parts = t["param"].split("|")
        want = 4 if t["type"] == "ObjectInteraction" else 2
        if len(parts) != want or not parts[1]:
            fail(w, "param %r needs %d fields with a target name" % (t["param"], want))
        if t["type"] == "ObjectInteraction":
            try:
                float(parts[2]), float(parts[3])
            except (ValueError, IndexError):
                fail(w, "width and height must be numbers")

    tips = load("tipmultiplier_config.json")["dataList"]
    times = []
    for j, r in enumerate(tips):
        if keys("tip[%d]" % j, r, "tip"):
            times.append(r["time"])
    if times != sorted(times) or len(set(times)) != len(times):
        fail("tipmultiplier", "rows must ascend in time")
    if not times or times[-1] < longest[0]:
        fail("tipmultiplier", "last row %s below the longest production time %s" % (
            times[-1] if times else None, longest[0]))


def main():
    global COSMETIC_IDS
    COSMETIC_IDS = {r["id"] for r in load("cosmetic_config.json")["dataList"]}
    longest = [0.0]
    kinds = set()
    for sid in range(1, 8):
        kinds |= check_stage(sid, longest) or set()
    missing = set(SHOP_UPGRADES) - kinds
    if missing:
        fail("stages", "upgrade kinds never used: %s" % sorted(missing))
    check_meta(longest)
    for e in errors:
        print(e)
    print("%d problem(s)" % len(errors))
    sys.exit(1 if errors else 0)


COSMETIC_IDS = set()

if __name__ == "__main__":
    main()
