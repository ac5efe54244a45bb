#!/usr/bin/env python3
"""The store with the mouse: on stage 4 past the tutorial, with an iron key and diamonds, the store
button opens the store; the travel suitcase opens free through its information panel, the vintage
suitcase with the key (no diamonds spent), each showing the item it gave until its button is pressed; a pack bought through its popup with the test purchase
answered `purchase next approve` is granted once, one answered `decline` grants nothing.

    store_play_test.py BINARY
"""
import json
import sys
import tempfile

from console_player import CLOCK, Console, fail, widgets, write_save

MAIN = "UIManager/MainCanvas/MainUI/"
STORE = "UIManager/PopupCanvas/StoreUI/"
CONTENT = STORE + "Panel/ScrollView/Viewport/Content/"
INFO = STORE + "ChestInfo/"
REWARD = "UIManager/PopupCanvas/CosmeticRewardUI/"



def click(console, path):
    console.ask({"cmd": "click", "path": path})
    console.ask({"cmd": "advance", "seconds": 0.3})


def save(console):
    return json.loads(console.ask({"cmd": "save"})["text"])


def scroll_to(console, path):
    """Drags the store's list up until `path` is fully inside its window."""
    for _ in range(10):
        shown = widgets(console)
        view = shown[STORE + "Panel/ScrollView"]["rect"]
        rect = shown.get(path, {}).get("rect")
        if rect and rect[1] >= view[1] and rect[1] + rect[3] <= view[1] + view[3]:
            return
        x = view[0] + view[2] / 2
        y = view[1] + view[3] * 0.8
        console.ask({"cmd": "drag", "from": [x, y], "to": [x, y - 200], "seconds": 0.5})
        console.ask({"cmd": "advance", "seconds": 1})
    fail("%s never came into the store's window" % path)


def open_suitcase(console, name):
    click(console, CONTENT + "Suitcases/" + name)
    if INFO + "Panel/OpenBtn" not in widgets(console):
        fail("no information panel for the %s" % name)
    click(console, INFO + "Panel/OpenBtn")
    if any(p.startswith(INFO) for p in widgets(console)):
        fail("the information panel stayed open after opening the %s" % name)
    # The item it gave is shown: the screen's button comes once the suitcase is open.
    for _ in range(20):
        shown = widgets(console)
        buttons = [p for p in shown if p.startswith(REWARD) and p.endswith("/CloseBtn")]
        if buttons:
            click(console, buttons[0])
            break
        console.ask({"cmd": "advance", "seconds": 0.5})
    else:
        fail("the %s showed no reward" % name)
    if any(p.startswith(REWARD) for p in widgets(console)):
        fail("the reward screen stayed after its button")


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-store-play-") as data_dir:
        write_save(binary, data_dir, 1023, 1e6, StageId=4, Diamond=500, IronKey=1, DiamondKey=0)
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK, "--seed", "3"])
        console.ask({"cmd": "advance", "seconds": 3})

        if MAIN + "StoreBtn" not in widgets(console):
            fail("no store button on stage 4")
        click(console, MAIN + "StoreBtn")
        shown = widgets(console)
        if CONTENT + "Suitcases/TravelSuitcase" not in shown:
            fail("the store did not open: %s" % sorted(p for p in shown if "StoreUI" in p)[:10])

        before = save(console)
        open_suitcase(console, "TravelSuitcase")
        after = save(console)
        if after["WoodenChestOpenCount"] != 1:
            fail("the travel suitcase was not opened: %s" % after["WoodenChestOpenCount"])
        if len(after["CosmeticData"]["Cosmetics"]) != len(before["CosmeticData"]["Cosmetics"]) + 1:
            fail("the travel suitcase gave no item")
        shown = widgets(console)
        wait = shown.get(CONTENT + "Suitcases/TravelSuitcase/WaitObj/WaitText", {}).get("text", "")
        if not wait.endswith("s"):
            fail("the travel suitcase shows no wait: %r" % wait)

        open_suitcase(console, "VintageSuitcase")
        after_iron = save(console)
        if after_iron["IronKey"] != 0 or after_iron["Diamond"] != 500:
            fail("the vintage suitcase did not take the key alone: keys %s, diamonds %s"
                 % (after_iron["IronKey"], after_iron["Diamond"]))
        if len(after_iron["CosmeticData"]["Cosmetics"]) != len(after["CosmeticData"]["Cosmetics"]) + 1:
            fail("the vintage suitcase gave no item")
        if widgets(console).get(STORE + "Panel/Counters/IronKeys/Amount", {}).get("text") != "0":
            fail("the key counter did not follow")

        # The first pack of the banner (no more ads and 100 diamonds), approved.
        pack = CONTENT + "Special/Banner/Pack0"
        scroll_to(console, pack)
        click(console, pack)
        popup = "UIManager/PopupCanvas/IAPBanner_RemoveAdsPack/"
        if popup + "Panel/Pack/BuyBtn" not in widgets(console):
            fail("the pack opened no popup")
        console.ask({"cmd": "purchase", "next": "approve"})
        click(console, popup + "Panel/Pack/BuyBtn")
        console.ask({"cmd": "advance", "seconds": 2})
        bought = save(console)
        if bought["Diamond"] != 600 or not bought["IsRemoveAds"]:
            fail("the approved pack was not granted once: diamonds %s" % bought["Diamond"])
        if bought["ProductBoughtIds"] != ["remove_ads_pack"]:
            fail("the pack is not recorded as bought: %s" % bought["ProductBoughtIds"])
        if any(p.startswith(popup) for p in widgets(console)):
            fail("the popup stayed open after the purchase")

        # The next pack in its place, declined: nothing changes and its popup stays.
        click(console, pack)
        shown = widgets(console)
        opened = [p for p in shown if p.startswith("UIManager/PopupCanvas/IAPBanner_") and p.endswith("/Pack/BuyBtn")]
        if len(opened) != 1:
            fail("no popup for the next pack: %s" % opened)
        console.ask({"cmd": "purchase", "next": "decline"})
        click(console, opened[0])
        declined = save(console)
        if declined["Diamond"] != 600 or declined["ProductBoughtIds"] != ["remove_ads_pack"]:
            fail("a declined purchase changed the save: %s, %s" % (declined["Diamond"], declined["ProductBoughtIds"]))
        if opened[0] not in widgets(console):
            fail("the popup went after a declined purchase")
        if console.ask({"cmd": "purchase"})["pending"]:
            fail("a purchase is still open")
        code = console.close()
        if code != 0:
            fail("the console ended with %d" % code)
    print("ok")


if __name__ == "__main__":
    main()
