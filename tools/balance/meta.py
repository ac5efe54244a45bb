"""Authored meta tables: merchandise, cosmetics, store, world map, tutorial, tip multipliers.

Each function returns the root record of one table exactly as it is written to JSON.
"""


def reward(kind, value, data=""):
    return {"type": kind, "value": int(value), "data": data}


# ---------------------------------------------------------------------------------------------
# Merchandise: bought one after another in this order; first price in diamonds, then every
# level L costs L x 20 diamonds up to level 20. Value at level L = baseValue + upgradeValue (L-1).
# The description's {0} is the value x 100.
MERCHANDISE = [
    # type, description, baseValue, upgradeValue, first price (diamonds)
    ("IncreaseTipRate", "Customers leave a tip coin at least {0}% of the time", 0.10, 0.01, 40),
    ("IncreaseTip", "Tip coins are worth {0}% of the usual amount", 1.10, 0.05, 60),
    ("IncreaseOfflineTime", "Offline earnings cover {0}% of the 3-hour limit", 1.50, 0.10, 80),
    ("IncreaseBuffTime", "Ad boosts last {0}% of their usual time", 1.20, 0.10, 100),
    ("IncreaseGoldBuffRate", "Ad boosts pay an extra {0}% on top of double gold", 0.50, 0.10, 120),
    ("IncreaseCustomerSpeed", "Customers walk at {0}% speed", 0.90, 0.02, 150),
    ("IncreaseGoldOffline", "Offline gold bonus: {0}%", 1.20, 0.05, 150),
    ("IncreaseGoldReward", "Instant gold offers are worth {0}%", 1.20, 0.05, 180),
    ("IncreaseDiamondRewardRate", "An instant offer is diamonds at least {0}% of the time", 0.05, 0.01, 200),
]


def merchandise_table():
    rows = []
    for i, (kind, desc, base, step, price) in enumerate(MERCHANDISE):
        rows.append({
            "id": i + 1,
            "type": kind,
            "description": desc,
            "baseValue": base,
            "upgradeValue": step,
            "costType": "Diamond",
            "costValue": price,
        })
    return {"dataList": rows}


# ---------------------------------------------------------------------------------------------
# Cosmetics. Ability values by tier (fractions): Rare < Epic < Legendary < Mystic.
TIERS = ("Rare", "Epic", "Legendary", "Mystic")

# ability -> (description with {0} for value x 100, values per tier). The tiers do not overlap
# (Rare 0.03-0.05, Epic 0.06-0.09, Legendary 0.10-0.14, Mystic 0.15-0.22), so within every row
# the value grows with the rarity whichever abilities the row combines.
ABILITIES = {
    "IncreaseMainProductionSpeed": ("Your cat works {0}% faster", (0.05, 0.08, 0.12, 0.18)),
    "IncreaseCasherProductionSpeed": ("Waiters and cashiers work {0}% faster", (0.04, 0.07, 0.11, 0.16)),
    "IncreaseEmployeeMoveSpeed": ("All staff walk {0}% faster", (0.04, 0.06, 0.10, 0.15)),
    "IncreaseRevenue": ("Shop fame +{0}%", (0.03, 0.06, 0.10, 0.15)),
    "IncreaseMainMoveSpeed": ("Your cat walks {0}% faster", (0.05, 0.09, 0.14, 0.22)),
    "ReduceShopUpgrade": ("Shop upgrades cost {0}% less", (0.03, 0.06, 0.10, 0.15)),
    "ReduceItemUpgrade": ("Product level-ups cost {0}% less", (0.03, 0.06, 0.10, 0.15)),
    "IncreaseChefMoveSpeed": ("Chefs walk {0}% faster", (0.05, 0.08, 0.12, 0.18)),
    "IncreaseEmployeeProductionSpeed": ("All staff work {0}% faster", (0.03, 0.06, 0.10, 0.15)),
    "IncreaseMainPerfectDishRate": ("Your cat makes a perfect item {0}% of the time", (0.04, 0.07, 0.11, 0.16)),
    "IncreaseChefProductionSpeed": ("Chefs cook {0}% faster", (0.05, 0.08, 0.12, 0.18)),
    "IncreaseEmployeePerfectDishRate": ("Staff make a perfect item {0}% of the time", (0.03, 0.06, 0.10, 0.15)),
    "IncreaseMainInstaCompleteDishRate": ("Your cat finishes an item instantly {0}% of the time", (0.03, 0.06, 0.10, 0.15)),
    "IncreaseExtremelyGenerousTipRate": ("Extremely generous tips {0}% of the time", (0.03, 0.06, 0.10, 0.15)),
    "IncreaseCasherMoveSpeed": ("Waiters and cashiers walk {0}% faster", (0.05, 0.08, 0.12, 0.18)),
    "IncreaseCasherCharge": ("Waiters and cashiers charge {0}% more", (0.03, 0.06, 0.10, 0.15)),
}

# (name, type, rare, epic, legendary, mystic abilities); ids are the position + 1.
# Every row has four different abilities, at most one discount ability of each kind (so three
# equipped Mystic items can never discount a price by more than 45 %), and at least three
# abilities the shop reads (speeds, instant completion, discounts).
COSMETICS = [
    # hats
    ("Straw Hat", "Hat", "IncreaseMainMoveSpeed", "IncreaseMainProductionSpeed", "ReduceItemUpgrade", "IncreaseRevenue"),
    ("Chef Toque", "Hat", "IncreaseChefProductionSpeed", "IncreaseChefMoveSpeed", "IncreaseEmployeeProductionSpeed", "ReduceShopUpgrade"),
    ("Wizard Hat", "Hat", "IncreaseMainInstaCompleteDishRate", "IncreaseMainProductionSpeed", "IncreaseEmployeeMoveSpeed", "ReduceItemUpgrade"),
    ("Beret", "Hat", "IncreaseMainPerfectDishRate", "IncreaseMainMoveSpeed", "IncreaseCasherProductionSpeed", "IncreaseMainInstaCompleteDishRate"),
    ("Top Hat", "Hat", "IncreaseRevenue", "ReduceShopUpgrade", "IncreaseMainProductionSpeed", "IncreaseMainInstaCompleteDishRate"),
    ("Baseball Cap", "Hat", "IncreaseEmployeeMoveSpeed", "IncreaseCasherMoveSpeed", "IncreaseMainMoveSpeed", "IncreaseEmployeeProductionSpeed"),
    ("Flower Crown", "Hat", "IncreaseMainMoveSpeed", "IncreaseMainPerfectDishRate", "ReduceItemUpgrade", "IncreaseMainProductionSpeed"),
    ("Pirate Hat", "Hat", "IncreaseCasherCharge", "IncreaseEmployeeMoveSpeed", "IncreaseMainInstaCompleteDishRate", "IncreaseChefProductionSpeed"),
    ("Knit Beanie", "Hat", "IncreaseChefMoveSpeed", "IncreaseChefProductionSpeed", "IncreaseCasherMoveSpeed", "ReduceItemUpgrade"),
    ("Crown", "Hat", "ReduceShopUpgrade", "IncreaseRevenue", "IncreaseEmployeeProductionSpeed", "IncreaseMainInstaCompleteDishRate"),
    ("Headband", "Hat", "IncreaseMainProductionSpeed", "IncreaseMainInstaCompleteDishRate", "IncreaseMainMoveSpeed", "IncreaseCasherProductionSpeed"),
    ("Cat-ear Hood", "Hat", "IncreaseCasherMoveSpeed", "IncreaseCasherProductionSpeed", "ReduceShopUpgrade", "IncreaseEmployeeMoveSpeed"),
    # clothes
    ("Apron", "Clothes", "IncreaseMainProductionSpeed", "ReduceItemUpgrade", "IncreaseMainMoveSpeed", "IncreaseEmployeeProductionSpeed"),
    ("Chef Jacket", "Clothes", "IncreaseChefProductionSpeed", "IncreaseChefMoveSpeed", "ReduceShopUpgrade", "IncreaseEmployeeProductionSpeed"),
    ("Wizard Robe", "Clothes", "IncreaseMainInstaCompleteDishRate", "IncreaseEmployeeProductionSpeed", "IncreaseMainProductionSpeed", "ReduceItemUpgrade"),
    ("Hoodie", "Clothes", "IncreaseEmployeeMoveSpeed", "IncreaseMainMoveSpeed", "IncreaseCasherMoveSpeed", "IncreaseRevenue"),
    ("Kimono", "Clothes", "IncreaseChefMoveSpeed", "IncreaseMainPerfectDishRate", "IncreaseChefProductionSpeed", "ReduceShopUpgrade"),
    ("Waistcoat", "Clothes", "IncreaseCasherCharge", "IncreaseCasherProductionSpeed", "IncreaseCasherMoveSpeed", "ReduceItemUpgrade"),
    ("Overalls", "Clothes", "IncreaseEmployeeProductionSpeed", "IncreaseMainProductionSpeed", "IncreaseEmployeeMoveSpeed", "IncreaseMainInstaCompleteDishRate"),
    ("Raincoat", "Clothes", "IncreaseMainMoveSpeed", "IncreaseEmployeeMoveSpeed", "ReduceShopUpgrade", "IncreaseChefProductionSpeed"),
    ("Knight Armor", "Clothes", "ReduceShopUpgrade", "IncreaseEmployeeMoveSpeed", "IncreaseMainProductionSpeed", "IncreaseExtremelyGenerousTipRate"),
    ("Sailor Suit", "Clothes", "IncreaseCasherMoveSpeed", "IncreaseCasherProductionSpeed", "IncreaseEmployeeProductionSpeed", "ReduceItemUpgrade"),
    ("Tuxedo", "Clothes", "IncreaseRevenue", "IncreaseEmployeeMoveSpeed", "ReduceItemUpgrade", "IncreaseMainInstaCompleteDishRate"),
    ("Cozy Sweater", "Clothes", "IncreaseEmployeePerfectDishRate", "IncreaseChefProductionSpeed", "IncreaseCasherMoveSpeed", "ReduceShopUpgrade"),
    # utensils
    ("Wooden Spoon", "Utensil", "IncreaseMainProductionSpeed", "IncreaseMainInstaCompleteDishRate", "ReduceItemUpgrade", "IncreaseEmployeeProductionSpeed"),
    ("Whisk", "Utensil", "IncreaseChefProductionSpeed", "IncreaseEmployeeProductionSpeed", "IncreaseChefMoveSpeed", "ReduceShopUpgrade"),
    ("Frying Pan", "Utensil", "IncreaseChefMoveSpeed", "IncreaseChefProductionSpeed", "IncreaseMainProductionSpeed", "ReduceItemUpgrade"),
    ("Rolling Pin", "Utensil", "IncreaseMainPerfectDishRate", "IncreaseMainProductionSpeed", "IncreaseEmployeeMoveSpeed", "IncreaseMainInstaCompleteDishRate"),
    ("Magic Wand", "Utensil", "IncreaseMainInstaCompleteDishRate", "ReduceItemUpgrade", "IncreaseEmployeeProductionSpeed", "IncreaseRevenue"),
    ("Quill", "Utensil", "ReduceItemUpgrade", "IncreaseMainMoveSpeed", "IncreaseMainInstaCompleteDishRate", "IncreaseCasherProductionSpeed"),
    ("Hammer", "Utensil", "IncreaseEmployeeProductionSpeed", "ReduceShopUpgrade", "IncreaseMainProductionSpeed", "IncreaseEmployeeMoveSpeed"),
    ("Serving Tray", "Utensil", "IncreaseCasherMoveSpeed", "IncreaseCasherProductionSpeed", "IncreaseEmployeeMoveSpeed", "IncreaseCasherCharge"),
    ("Cash Register", "Utensil", "IncreaseCasherCharge", "ReduceShopUpgrade", "IncreaseCasherMoveSpeed", "IncreaseCasherProductionSpeed"),
    ("Teapot", "Utensil", "IncreaseEmployeePerfectDishRate", "IncreaseChefMoveSpeed", "IncreaseChefProductionSpeed", "ReduceItemUpgrade"),
    ("Spatula", "Utensil", "IncreaseChefProductionSpeed", "IncreaseMainMoveSpeed", "ReduceShopUpgrade", "IncreaseMainProductionSpeed"),
    ("Golden Ladle", "Utensil", "IncreaseRevenue", "IncreaseMainInstaCompleteDishRate", "IncreaseEmployeeProductionSpeed", "ReduceItemUpgrade"),
]

# Income of an equipped item: base_value + levelup_value x (Level - 1); a level-up from L costs
# L x levelup_cost diamonds. Rows per rarity cover every quality the merge ladder reaches.
INCOMES = [
    ("Common", [(10, 0.010, 0.002, 5)]),
    ("Uncommon", [(15, 0.020, 0.003, 8)]),
    ("Rare", [(20, 0.040, 0.004, 10)]),
    ("Epic", [(25, 0.070, 0.005, 14), (30, 0.090, 0.006, 16), (35, 0.120, 0.007, 18)]),
    ("Legendary", [(40, 0.160, 0.008, 22), (45, 0.200, 0.009, 25), (50, 0.250, 0.010, 28),
                   (55, 0.300, 0.011, 32)]),
    ("Mystic", [(60, 0.400, 0.012, 40)]),
]


def ability(name, tier_index):
    desc, values = ABILITIES[name]
    return {"ability": name, "rarity": TIERS[tier_index], "description": desc,
            "value": values[tier_index]}


def cosmetic_table():
    rows = []
    for i, (name, kind, rare, epic, legendary, mystic) in enumerate(COSMETICS):
        rows.append({
            "id": i + 1,
            "type": kind,
            "name": name,
            "rare_ability": ability(rare, 0),
            "epic_ability": ability(epic, 1),
            "legendary_ability": ability(legendary, 2),
            "mystic_ability": ability(mystic, 3),
        })
    incomes = []
    for rarity, qualities in INCOMES:
        incomes.append({
            "rarity": rarity,
            "qualities": [{"max_level": m, "base_value": b, "levelup_value": s,
                           "levelup_cost": c, "levelup_costtype": "Diamond"}
                          for (m, b, s, c) in qualities],
        })
    return {"dataList": rows, "incomes": incomes}


# ---------------------------------------------------------------------------------------------
# Store.
PIGGY_CAPACITY = 1000


def entry(pid, name, kind, cost_type, cost, discount, rewards):
    return {"product_id": pid, "name": name, "type": kind, "cost_type": cost_type,
            "cost_value": cost, "discount": discount, "rewards": rewards}


def store_table():
    suitcase = [
        entry("travel_suitcase", "Travel Suitcase", "CosmeticBox", "AdsReward", "0", 0.0,
              [reward("OpenWoodenBox", 1)]),
        entry("vintage_suitcase", "Vintage Suitcase", "CosmeticBox", "Diamond", "120", 0.0,
              [reward("OpenIronBox", 1)]),
        entry("luxury_suitcase", "Luxury Suitcase", "CosmeticBox", "Diamond", "300", 0.0,
              [reward("OpenDiamondBox", 1)]),
    ]
    special = [
        entry("x2_revenue_pack", "Double Gold Forever", "x2RevenuePack", "Money", "4.99", 0.0,
              [reward("x2RevenueForever", 1)]),
        entry("remove_ads_pack", "No More Ads", "RemoveAdsPack", "Money", "2.99", 0.0,
              [reward("RemoveAds", 1), reward("Diamond", 100)]),
        entry("starter_pack", "Starter Pack", "StarterPack", "Money", "0.99", 0.8,
              [reward("Cosmetic", 1, "1|Rare|0"), reward("Diamond", 300), reward("IronKey", 3),
               reward("DiamondKey", 1)]),
        entry("closet_pack", "Closet Pack", "ClosetPack", "Money", "9.99", 0.6,
              [reward("Cosmetic", 1, "2|Epic|0"), reward("Cosmetic", 1, "14|Epic|0"),
               reward("Cosmetic", 1, "26|Epic|0"), reward("DiamondKey", 3)]),
        entry("epic_pack", "Epic Pack", "EpicPack", "Money", "19.99", 0.5,
              [reward("Cosmetic", 1, "10|Legendary|0"), reward("Diamond", 1500),
               reward("DiamondKey", 5), reward("x5Revenue", 3600)]),
        entry("daily_pack", "Daily Pack", "DailyPack", "Money", "1.99", 0.7,
              [reward("Diamond", 150), reward("IronKey", 2), reward("x2Revenue", 1800)]),
    ]
    pig_bank = entry("pig_bank", "Piggy Bank", "PiggyBank", "Money", "2.99", 0.0,
                     [reward("Diamond", PIGGY_CAPACITY)])
    booster = [
        entry("booster_x2_30m", "Double Gold 30m", "None", "Diamond", "40", 0.0,
              [reward("x2Revenue", 1800)]),
        entry("booster_x5_15m", "Gold Rush 15m", "None", "Diamond", "90", 0.0,
              [reward("x5Revenue", 900)]),
        entry("booster_x2_2h", "Double Gold 2h", "None", "Diamond", "120", 0.0,
              [reward("x2Revenue", 7200)]),
        entry("booster_gold_4h", "4 Hours of Gold", "None", "Diamond", "60", 0.0,
              [reward("x4hRevenue", 14400)]),
    ]
    gems = [
        entry("gems_80", "Pouch of Gems", "None", "Money", "0.99", 0.0, [reward("Diamond", 80)]),
        entry("gems_500", "Bag of Gems", "None", "Money", "4.99", 0.0, [reward("Diamond", 500)]),
        entry("gems_1100", "Box of Gems", "None", "Money", "9.99", 0.0, [reward("Diamond", 1100)]),
        entry("gems_2400", "Chest of Gems", "None", "Money", "19.99", 0.0, [reward("Diamond", 2400)]),
        entry("gems_6500", "Vault of Gems", "None", "Money", "49.99", 0.0, [reward("Diamond", 6500)]),
        entry("gems_14000", "Mountain of Gems", "None", "Money", "99.99", 0.0, [reward("Diamond", 14000)]),
    ]
    rates = [
        {"common": 65, "uncommon": 90, "rare": 99, "epic": 100},   # travel (wooden)
        {"common": 40, "uncommon": 75, "rare": 95, "epic": 100},   # vintage (iron)
        {"common": 10, "uncommon": 40, "rare": 85, "epic": 100},   # luxury (diamond)
    ]
    return {"suitcase": suitcase, "special": special, "pig_bank": pig_bank, "booster": booster,
            "gems": gems, "rates": rates}


# ---------------------------------------------------------------------------------------------
# World map: one map, anchored positions in the interface's 1080 x 1920 reference frame, origin at
# its centre; the road climbs from the harbour at the bottom to the diner at the top. The nodes
# sit on the road of the map picture (tools/artgen, ui/map_path: STAGE_SPOTS, measured from the
# picture's top-left corner).
MAP_NODES = [(1, 0.0, -780.0), (2, -240.0, -520.0), (3, 240.0, -260.0), (4, -230.0, 0.0),
             (5, 230.0, 260.0), (6, -210.0, 520.0), (7, 20.0, 770.0)]


def worldmap_table():
    return {"dataList": [{"mapId": 1, "stages": [
        {"id": sid, "positionX": x, "positionY": y} for (sid, x, y) in MAP_NODES]}]}


# ---------------------------------------------------------------------------------------------
# Tutorial: the chain 1001 -> 1022; 1023 has no row, which ends it (and keeps every "step 1014
# or more" rule true afterwards). param targets are scene object names (docs/balance.md).
TUTORIAL = [
    # id, type, stage, setParent, param, toHomeScreen
    (1001, "CameraFocus", 1, False, "Labels|HPPotion", False),
    (1002, "ObjectInteraction", 1, False, "Labels|HPPotion|1.2|0.6", False),
    (1003, "UIInteraction", 1, False, "NewProductUI|UnlockBtn", False),
    (1004, "ObjectInteraction", 1, False, "|AddSlotBox|1.2|1.2", False),
    (1005, "ObjectInteraction", 1, False, "Labels|HPPotion|1.2|0.6", False),
    (1006, "UIInteraction", 1, False, "LevelUpProductUI|UpgradeBtn", False),
    (1007, "UIInteraction", 1, False, "BottomBar|UpgradeBtn", False),
    (1008, "UIInteraction", 1, True, "StageUpgradeUI|UnlockBtn", False),
    (1009, "UIInteraction", 1, False, "StageUpgradeUI|CloseBtn", True),
    (1010, "UIInteraction", 1, False, "BottomBar|NextStageBtn", False),
    (1011, "UIInteraction", 1, False, "ExpandUI|ExpandBtn", True),
    (1012, "UIInteraction", 2, False, "BottomBar|MerchandiseBtn", False),
    (1013, "UIInteraction", 2, True, "MerchandiseUI|Button", True),
    (1014, "UIInteraction", 4, False, "MainUI|StoreBtn", False),
    (1015, "UIInteraction", 4, True, "StoreUI|TravelSuitcase", False),
    (1016, "UIInteraction", 4, False, "ChestInfo|OpenBtn", False),
    (1017, "UIInteraction", 4, False, "CosmeticRewardUI|CloseBtn", True),
    (1018, "UIInteraction", 4, False, "BottomBar|CosmeticBtn", False),
    (1019, "UIInteraction", 4, True, "CosmeticUI|CosmeticItem_0", False),
    (1020, "UIInteraction", 4, False, "CosmeticUI|EquipBtn", True),
    (1021, "UIInteraction", 5, False, "MainUI|MarketingBtn", False),
    (1022, "UIInteraction", 5, True, "MarketingUI|Promotion_0", True),
]
TUTORIAL_END = 1023


def tutorial_table():
    rows = []
    for i, (sid, kind, stage, set_parent, param, home) in enumerate(TUTORIAL):
        next_id = TUTORIAL[i + 1][0] if i + 1 < len(TUTORIAL) else TUTORIAL_END
        rows.append({"id": sid, "nextId": next_id, "type": kind, "stageId": stage,
                     "setParent": set_parent, "param": param, "toHomeScreen": home})
    return {"dataList": rows}


# ---------------------------------------------------------------------------------------------
# Tip multipliers by effective production time: a row answers every time up to its own.
TIPS = [(0.5, 0.5), (1.0, 0.6), (1.5, 0.7), (2.0, 0.8), (3.0, 1.0), (4.0, 1.2), (5.0, 1.4),
        (6.0, 1.6), (8.0, 1.9), (10.0, 2.2), (15.0, 2.6), (30.0, 3.0)]


def tip_table():
    return {"dataList": [{"time": t, "multiplier": m} for (t, m) in TIPS]}
