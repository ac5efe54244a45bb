#!/usr/bin/env python3
"""The collection with the mouse, on stage 4 past the tutorial: the travel suitcase opens again after
each wait (the second one of the day through a sponsored break); the vintage suitcase opens with an
iron key and the luxury suitcase with diamond keys, the fifth of those giving an Epic item; in the
collection three identical Epic items merge into one of a higher quality (picked, confirmed, shown); and
wearing an item by its tile and the equip button raises the income `state` reports and the walking
speed `stage` reports; after a night away the travel suitcase's count and the daily pack are back.

    collection_play_test.py BINARY
"""
import json
import os
import sys
import tempfile

from console_player import CLOCK, Console, fail, widgets, write_save

MAIN = "UIManager/MainCanvas/MainUI/"
STORE = "UIManager/PopupCanvas/StoreUI/"
SUITCASES = STORE + "Panel/ScrollView/Viewport/Content/Suitcases/"
INFO = STORE + "ChestInfo/"
REWARD = "UIManager/PopupCanvas/CosmeticRewardUI/"
CLOSET = "UIManager/PopupCanvas/CosmeticUI/"
LIST = CLOSET + "Panel/ScrollView/Viewport/Content/"
CONFIRM = CLOSET + "CosmeticMergeConfirm/"
RESULT = CLOSET + "CosmeticMergeResult/"
FIRST_WAIT = 90  # seconds before the second travel suitcase of the day
STRAW_HAT = 1    # its Rare ability makes the player's cat walk faster
CHEF_TOQUE = 2


def click(console, path):
    console.ask({"cmd": "click", "path": path})
    console.ask({"cmd": "advance", "seconds": 0.4})


def state(console):
    return console.ask({"cmd": "state"})


def saved(console):
    return json.loads(console.ask({"cmd": "save"})["text"])


def button_under(console, prefix, name, seconds=10):
    """The path of the shown widget under `prefix` ending in `name`, waiting for it."""
    for _ in range(int(seconds / 0.5)):
        found = [p for p in widgets(console) if p.startswith(prefix) and p.endswith("/" + name)]
        if found:
            return found[0]
        console.ask({"cmd": "advance", "seconds": 0.5})
    fail("no %s under %s" % (name, prefix))


def open_suitcase(console, name):
    """Opens a suitcase of the store through its information panel and takes the item shown."""
    count = len(state(console)["cosmetics"])
    click(console, SUITCASES + name)
    click(console, INFO + "Panel/OpenBtn")
    click(console, button_under(console, REWARD, "CloseBtn"))
    items = state(console)["cosmetics"]
    if len(items) != count + 1:
        fail("the %s gave %d items" % (name, len(items) - count))
    return items[-1]


def kinds():
    """The type of each cosmetic kind of the game's table."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "..", "content", "Configs", "cosmetic_config.json")) as f:
        return {row["id"]: row["type"] for row in json.load(f)["dataList"]}


RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mystic"]


def tile_of(console, item_id, worn_listed=False, same_type_as=None):
    """The list tile showing the item `item_id`. The list holds the items sorted by level, quality
    and rarity, each descending (ties in the order obtained); worn items only in the merge picker;
    once an item to keep is chosen, only the items of its type."""
    info = state(console)
    worn = set(info["equipped"].values()) - {0}
    types = kinds()
    shown = [c for c in info["cosmetics"] if worn_listed or c["id"] not in worn]
    if same_type_as is not None:
        shown = [c for c in shown if types[c["cosmeticId"]] == types[same_type_as]]
    shown.sort(key=lambda c: (-c["level"], -c["quality"], -RARITIES.index(c["rarity"])))
    index = [c["id"] for c in shown].index(item_id)
    path = LIST + "CosmeticItem_%d" % index
    if path not in widgets(console):
        fail("the collection shows no tile %d for item %d" % (index, item_id))
    return path


def suitcases(console):
    with_keys = state(console)
    click(console, MAIN + "StoreBtn")
    open_suitcase(console, "TravelSuitcase")
    if saved(console)["WoodenChestOpenCount"] != 1:
        fail("the travel suitcase's count did not move")
    console.ask({"cmd": "clock", "add": FIRST_WAIT + 1})
    console.ask({"cmd": "advance", "seconds": 1.5})
    console.ask({"cmd": "ads", "next": "complete"})
    click(console, SUITCASES + "TravelSuitcase")  # no panel now: the break starts at once
    console.ask({"cmd": "advance", "seconds": 40})  # the sponsored break runs to its end
    click(console, button_under(console, REWARD, "CloseBtn"))
    if saved(console)["WoodenChestOpenCount"] != 2:
        fail("the travel suitcase did not open again after its wait")

    open_suitcase(console, "VintageSuitcase")
    rarities = [open_suitcase(console, "LuxurySuitcase")["rarity"] for _ in range(5)]
    if rarities[-1] != "Epic":
        fail("the fifth luxury suitcase gave %s" % rarities)
    after = state(console)
    if after["ironKey"] != 0 or after["diamondKey"] != 0 or after["diamond"] != with_keys["diamond"]:
        fail("the keyed suitcases cost more than their keys: %s" % after)
    click(console, STORE + "Panel/CloseBtn")
    print("suitcases: travel twice, vintage, luxury %s" % rarities)


def merge(console):
    ids = [console.ask({"cmd": "call", "op": "AddPlayerCosmetic", "cosmeticId": CHEF_TOQUE, "rarity": "Epic",
                        "quality": 0})["cosmetic"]["id"] for _ in range(3)]
    click(console, MAIN + "BottomBar/CosmeticBtn")
    click(console, CLOSET + "Panel/EquipSection/MergeBtn")
    click(console, tile_of(console, ids[0], worn_listed=True))
    for item in ids[1:]:
        click(console, tile_of(console, item, worn_listed=True, same_type_as=CHEF_TOQUE))
    click(console, CLOSET + "Panel/MergeSection/CombineBtn")
    click(console, button_under(console, CONFIRM, "ConfirmBtn"))
    owned = {c["id"]: c for c in state(console)["cosmetics"]}
    kept = owned.get(ids[0], {})
    if ids[1] in owned or ids[2] in owned or kept.get("rarity") != "Epic" or kept.get("quality") != 1:
        fail("three Epics did not merge into one Epic+1: %s" % kept)
    shown = widgets(console)
    rarity = shown.get(RESULT + "Panel/RarityText", {}).get("text")
    dots = [p for p in shown if p.startswith(RESULT + "Panel/QualityDots/")]
    if rarity != "Epic" or len(dots) != 1:
        fail("the result shows %s with %d dots" % (rarity, len(dots)))
    click(console, button_under(console, RESULT, "CloseBtn"))
    click(console, CLOSET + "Panel/CloseBtn")
    click(console, CLOSET + "Panel/CloseBtn")
    if any(p.startswith(CLOSET) for p in widgets(console)):
        fail("the collection stayed open")
    print("merge: three Epics made an Epic+1")


def equip(console):
    hat = console.ask({"cmd": "call", "op": "AddPlayerCosmetic", "cosmeticId": STRAW_HAT, "rarity": "Rare",
                       "quality": 0})["cosmetic"]["id"]
    income = state(console)["cosmeticIncome"]
    speed = console.ask({"cmd": "stage"})["speeds"]["mainCharacter"]
    click(console, MAIN + "BottomBar/CosmeticBtn")
    click(console, tile_of(console, hat))
    click(console, CLOSET + "InfoPanel/Card/EquipBtn")
    after = state(console)
    if after["equipped"]["hat"] != hat:
        fail("the hat is not worn: %s" % after["equipped"])
    if not after["cosmeticIncome"] > income:
        fail("wearing the hat did not raise the income: %s -> %s" % (income, after["cosmeticIncome"]))
    faster = console.ask({"cmd": "stage"})["speeds"]["mainCharacter"]
    if not faster > speed:
        fail("wearing the hat did not make the cat faster: %s -> %s" % (speed, faster))
    if CLOSET + "Panel/EquipSection/HatSlotFrame/HatSlot" not in widgets(console):
        fail("the worn hat is not in its slot")
    click(console, CLOSET + "Panel/CloseBtn")
    print("equip: income %s -> %s, cat's speed %s -> %s" % (income, after["cosmeticIncome"], speed, faster))


def night_away(console):
    """A night in the background: the next day the travel suitcase's count and the daily pack are
    back (the daily reset catches up on resume)."""
    if MAIN + "DailyPackBtn" in widgets(console):
        fail("the daily pack is offered though it was bought today")
    console.ask({"cmd": "pause"})
    console.ask({"cmd": "clock", "add": 86400})
    console.ask({"cmd": "resume"})
    console.ask({"cmd": "advance", "seconds": 2})  # the title shows for a moment on the way back
    offline = "UIManager/NoticeCanvas/OfflineEarningUI/Panel/CollectBtn"
    if offline in widgets(console):
        click(console, offline)
    data = saved(console)
    if data["WoodenChestOpenCount"] != 0 or "daily_pack" in data["ProductBoughtIds"]:
        fail("no daily reset after a night away: count %s, bought %s"
             % (data["WoodenChestOpenCount"], data["ProductBoughtIds"]))
    if MAIN + "DailyPackBtn" not in widgets(console):
        fail("the daily pack is not offered again")
    click(console, MAIN + "StoreBtn")
    shown = widgets(console)
    if SUITCASES + "TravelSuitcase/WaitObj" in shown:
        fail("the travel suitcase still waits")
    click(console, STORE + "Panel/CloseBtn")
    print("night away: the travel suitcase's count and the daily pack are back")


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-collection-play-") as data_dir:
        write_save(binary, data_dir, 1023, 1e6, StageId=4, Diamond=500, IronKey=1, DiamondKey=5,
                   ProductBoughtIds=["starter_pack", "daily_pack"])
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK, "--seed", "5"])
        console.ask({"cmd": "advance", "seconds": 3})
        suitcases(console)
        merge(console)
        equip(console)
        night_away(console)
        code = console.close()
        if code != 0:
            fail("the console ended with %d" % code)
    print("ok")


if __name__ == "__main__":
    main()
