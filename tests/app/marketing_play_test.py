#!/usr/bin/env python3
"""The main screen's timed offers with the mouse: on stage 5 past the tutorial, with four products
on sale, a click on the marketing button opens the marketing screen and a click on its first
product promotes it for 300 seconds; the button then counts down, goes while the promotion cools
down and comes back when a new one may start. An instant offer slides in, is clicked and its
sponsored break watched (`ads next complete`): the gold it showed is paid once.

    marketing_play_test.py BINARY
"""
import sys
import tempfile

from console_player import CLOCK, Console, fail, widgets, write_save

MARKETING = "UIManager/MainCanvas/MainUI/MarketingBtn"
INSTANT = "UIManager/MainCanvas/MainUI/InstantGoldBtn"



def click(console, path):
    console.ask({"cmd": "click", "path": path})
    console.ask({"cmd": "advance", "seconds": 0.5})


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-marketing-play-") as data_dir:
        # Both packs bought: their buttons stay off the side, where boxes land under them.
        write_save(binary, data_dir, 1023, 1e9, StageId=5, ProductBoughtIds=["starter_pack", "daily_pack"])
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK, "--seed", "2"])
        console.ask({"cmd": "advance", "seconds": 3})

        # Four products bought, their boxes opened where they landed.
        sold = []
        for place in console.ask({"cmd": "stage"})["productSlots"]:
            if place["productType"] not in sold:
                sold.append(place["productType"])
        for product in sold[:4]:
            console.ask({"cmd": "call", "op": "UnlockProduct", "product": product})
            console.ask({"cmd": "advance", "seconds": 1})
        for _ in range(20):
            if not console.ask({"cmd": "tapObject", "name": "AddSlotBox"}, ok=False).get("ok"):
                break
            console.ask({"cmd": "advance", "seconds": 2})
        console.ask({"cmd": "advance", "seconds": 1.5})

        # The marketing screen and its first product.
        shown = widgets(console)
        if not shown.get(MARKETING, {}).get("interactable"):
            fail("no marketing button to press: %s" % sorted(p for p in shown if "MainUI" in p))
        click(console, MARKETING)
        entry = next((p for p in widgets(console) if p.endswith("MarketingUI/Panel/Center/Products/Promotion_0")),
                     None)
        if not entry:
            fail("the marketing screen shows no first product")
        click(console, entry)
        state = console.ask({"cmd": "state"})
        promotion = state["promotion"]
        if promotion["product"] == "None" or not 298 <= promotion["secondsLeft"] <= 300:
            fail("no promotion of 300 seconds: %s" % promotion)
        if not 898 <= promotion["cooldownLeft"] <= 900:
            fail("the next promotion is not 900 seconds off: %s" % promotion)
        console.ask({"cmd": "advance", "seconds": 1.5})
        shown = widgets(console)
        if any("MarketingUI" in p for p in shown):
            fail("the marketing screen stayed open")
        countdown = shown.get(MARKETING + "/MktLeft/Text", {}).get("text", "")
        if not countdown.endswith("s") or "m" not in countdown:
            fail("no countdown under the marketing button: %r" % countdown)
        if shown[MARKETING].get("interactable"):
            fail("the marketing button takes presses while its promotion runs")

        # Over after 300 s: the button is gone while the promotion cools down, back after 900 s.
        console.ask({"cmd": "clock", "add": 300})
        console.ask({"cmd": "advance", "seconds": 2})
        if console.ask({"cmd": "state"})["promotion"]["secondsLeft"] != 0:
            fail("the promotion outlived its 300 seconds")
        if MARKETING in widgets(console):
            fail("the marketing button shows while the promotion cools down")
        console.ask({"cmd": "clock", "add": 600})
        console.ask({"cmd": "advance", "seconds": 2})
        if not widgets(console).get(MARKETING, {}).get("interactable"):
            fail("the marketing button did not come back after the cooldown")

        # An instant offer within a minute and a quarter; clicked and watched, it pays once.
        offer = None
        for _ in range(80):
            console.ask({"cmd": "advance", "seconds": 1})
            offer = console.ask({"cmd": "state"})["instantOffer"]
            if offer["shown"] and INSTANT in widgets(console):
                break
        else:
            fail("no instant offer slid in")
        console.ask({"cmd": "ads", "next": "complete"})
        console.ask({"cmd": "analytics"})
        click(console, INSTANT)
        console.ask({"cmd": "advance", "seconds": 7})
        after = console.ask({"cmd": "state"})
        # Sales pay gold meanwhile: the offer's own earn report says what it paid.
        source = "Instant Gold Ads" if offer["kind"] == "gold" else "Instant Gem Ads"
        earns = [e["params"] for e in console.ask({"cmd": "analytics"})["events"]
                 if e["event"] == "earn_virtual_currency" and e["params"].get("source") == source]
        if [e["value"] for e in earns] != [offer["amount"]]:
            fail("a %s offer of %s was paid as %s" % (offer["kind"], offer["amount"], earns))
        if after["instantOffer"]["shown"]:
            fail("the offer stayed after it was claimed")
        console.ask({"cmd": "advance", "seconds": 1})
        if INSTANT in widgets(console):
            fail("the instant button stayed on screen with no offer")
        print("promoted %s; an instant %s offer of %s paid" % (promotion["product"], offer["kind"], offer["amount"]))
        if console.close() != 0:
            fail("the console did not end cleanly")


if __name__ == "__main__":
    main()
