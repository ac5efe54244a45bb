#!/usr/bin/env python3
"""Offline earnings by clicks: a stage-2 shop selling two products (prices 5 and 10) goes to the
background for two hours (`pause`, `clock add`, `resume`). The offline screen offers
15 / 60 * 7200 = 1800 gold. A sponsored break closed early leaves the offer on screen and collecting
then pays 1800; the next absence, doubled through a watched break, pays 3600. Each payment is
reported as an earn event from "Offline Revenue".

    offline_play_test.py BINARY
"""
import json
import os
import subprocess
import sys
import tempfile

from console_player import CLOCK, Console, fail, widgets

SCREEN = "UIManager/NoticeCanvas/OfflineEarningUI"


def write_shop(binary, data_dir):
    asked = subprocess.run([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK],
                           input='{"cmd":"save"}\n', capture_output=True, text=True, timeout=60)
    save = json.loads(json.loads(asked.stdout.splitlines()[0])["text"])
    save.update({"TutorialStep": 1023, "SetConsent": 1, "StageId": 2, "LastTime": int(CLOCK)})
    product = {"ProductLevel": 1, "ProductUpgradeCost": 100, "ProductTime": 2, "upgradeCost": 100}
    save["CurrentStage"]["Gold"] = 0
    save["CurrentStage"]["CurrentProducts"] = [
        dict(product, ProductType=5, ProductName="Glove", ProductCost=5),
        dict(product, ProductType=6, ProductName="Iron sword", ProductCost=10)]
    with open(os.path.join(data_dir, "data.json"), "w") as f:
        json.dump(save, f)



def gold(c):
    return c.ask({"cmd": "state"})["gold"]


def away(c, seconds):
    """The app in the background for `seconds`; the offline screen must be up after it."""
    c.ask({"cmd": "pause"})
    c.ask({"cmd": "clock", "add": seconds})
    c.ask({"cmd": "resume"})
    c.ask({"cmd": "advance", "seconds": 2})  # the title shows for a moment on the way back
    shown = widgets(c)
    if SCREEN + "/Panel/Revenue/RevenueText" not in shown:
        fail("no offline screen after %d s away" % seconds)
    return shown


def collect(c, button, earned):
    before = gold(c)
    c.ask({"cmd": "click", "path": SCREEN + "/Panel/" + button})
    c.ask({"cmd": "advance", "seconds": 6.5})
    paid = gold(c) - before
    if SCREEN + "/Panel" in widgets(c):
        fail("the offline screen stayed after %s" % button)
    # Sales behind the screen add a little; the offer itself is exact.
    if not earned <= paid < earned + 200:
        fail("%s paid %s, expected %s" % (button, paid, earned))


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as data_dir:
        write_shop(binary, data_dir)
        c = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK])
        c.ask({"cmd": "advance", "seconds": 1})
        c.ask({"cmd": "analytics"})

        shown = away(c, 7200)
        text = shown[SCREEN + "/Panel/Revenue/RevenueText"]["text"]
        if shown[SCREEN + "/Panel/TimeText"]["text"] != "02h00m00s":
            fail("the screen counts %s" % shown[SCREEN + "/Panel/TimeText"]["text"])
        # A break closed early pays nothing and leaves the offer.
        c.ask({"cmd": "ads", "next": "skip"})
        c.ask({"cmd": "click", "path": SCREEN + "/Panel/X2RevenueBtn"})
        c.ask({"cmd": "advance", "seconds": 6.5})
        if SCREEN + "/Panel" not in widgets(c):
            fail("a skipped break closed the offer")
        collect(c, "CollectBtn", 1800)

        away(c, 7200)
        c.ask({"cmd": "ads", "next": "complete"})
        collect(c, "X2RevenueBtn", 3600)

        earned = [e["params"] for e in c.ask({"cmd": "analytics"})["events"]
                  if e["event"] == "earn_virtual_currency" and e["params"]["source"] == "Offline Revenue"]
        if [e["value"] for e in earned] != [1800, 3600]:
            fail("offline earn events: %s" % earned)
        c.close()
        print("offline: offered %s; collected 1800, then 3600 after a watched break" % text)


if __name__ == "__main__":
    main()
